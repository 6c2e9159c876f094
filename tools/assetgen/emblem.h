// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The program's emblem: a black, jagged rune-star pierced by four small
// openings, drawn from one vector design at any pixel size. Small sizes have a
// hard 0/255 alpha so the outline stays crisp on any panel.
QImage emblemImage(int size);

// The same emblem inside a thin pale rim, so it shows on dark panels and
// menus too: the desktop's icons and the window's larger ones.
QImage rimmedEmblemImage(int size);
