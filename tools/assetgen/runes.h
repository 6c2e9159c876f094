// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>

// The 24 runes of the elder futhark as cut strokes, evenly spaced round a
// circle with their tops facing outwards. The result is a fillable outline.
QPainterPath futharkRing(QPointF centre, qreal radius, qreal runeHeight, qreal strokeWidth);
