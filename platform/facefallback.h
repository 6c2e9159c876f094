// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font with its face where the system has it; else a packaged face of
// a pen-cut look that suits the runes ("Isabella") stands in, then the
// generic serif. Naming the stand-in at once spares Qt a search through
// every installed font for a fallback, a good part of the start-up.
QFont availableFace(QFont font);
