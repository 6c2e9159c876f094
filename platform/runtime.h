// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Runtime {

// The font with its face where the system has it; else a packaged face of
// a pen-cut look that suits the runes ("Isabella") stands in, then the generic serif. Naming
// the stand-in at once spares Qt a search through every installed font for
// a fallback, a good part of the start-up.
QFont availableFace(QFont font);

// Top-left corner that centres a window of the given size in an area; an odd
// margin rounds down.
QPoint centredIn(const QRect &area, QSize size);

// Centres the window on the available area of the screen that holds it.
void placeCentred(QWidget *window);

// Ends the program at once, with status 0.
void end();

} // namespace Runtime
