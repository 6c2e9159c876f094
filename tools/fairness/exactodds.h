// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The odds the rule gives, worked out from the rule as players know it (a
// roll of 96 or more opens; each added roll of 96 or more keeps it open),
// not read from the roll rules, so the picture holds the program up against
// the rule.
inline constexpr int Faces = 100;
inline constexpr double FaceChance = 1.0 / Faces;
inline constexpr int Opens = 96;

// The chances of the totals of whole rolls up to last: element t is the
// chance a whole roll comes to exactly t (element 0 is 0), and element
// last + 1 the chance it comes to more than last.
std::vector<double> wholeRollChances(int last);
