// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The faces the numbers are drawn in, the first the system has: the one the
// forms ask for, then a packaged face of a pen-cut look that suits the runes;
// where it has neither, the generic serif.
inline constexpr const char *numberFaces[] = {"Viking", "Isabella"};
inline constexpr char numberFaceLastResort[] = "serif";

// The font with the first of the number faces the system has. Naming the
// stand-in at once spares Qt a search through every installed font for a
// fallback, a good part of the start-up.
QFont availableFace(QFont font);
