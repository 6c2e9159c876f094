// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "stone.h"

#include <QRectF>
#include <QString>

// A flat stone tablet with rounded corners and a word cut into it.
void paintPlate(Canvas &canvas, const QRectF &plate, const QString &word, Press press);
