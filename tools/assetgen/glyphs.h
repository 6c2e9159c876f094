// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Outline of a word in Berenika Bold, whose capitals are uncials. Baseline at
// y = 0, an arbitrary reference size: callers fit it into a box.
QPainterPath uncialText(const QString &text);

// The largest uniform scale at which the path fits the size.
qreal fittingScale(const QPainterPath &path, const QSizeF &size);

// The path scaled by a factor and centred on the box's middle line,
// horizontally centred or flush left.
QPainterPath scaledInto(const QPainterPath &path, qreal factor, const QRectF &box, Qt::AlignmentFlag horizontal);

// The path scaled uniformly to fit the box and centred in it.
QPainterPath fittedInto(const QPainterPath &path, const QRectF &box);
