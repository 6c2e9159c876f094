// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-left corner that centres a window of the given size in an area; an odd
// margin rounds down.
QPoint centredIn(const QRect &area, QSize size);

// Centres the window on the available area of the screen that holds it.
void placeCentred(QWidget *window);
