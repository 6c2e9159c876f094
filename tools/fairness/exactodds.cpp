// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exactodds.h"

#include <numeric>

// A whole roll's total T is its first roll D when D is below 96. Otherwise it
// is D plus a further total T' made exactly as T is, independent of D: an
// added roll of 96 or more keeps the roll open just as a first roll opens
// it, and one below 96 closes it. So
//   P(T = t) = P(D = t < 96) + sum over d = 96..100 of P(D = d) P(T = t - d),
// which gives every total from the smaller ones, exactly but for rounding.
std::vector<double> wholeRollChances(int last)
{
    std::vector<double> chances(last + 2, 0.0);
    for (int t = 1; t <= last; ++t) {
        double chance = t < Opens ? FaceChance : 0.0;
        for (int d = Opens; d <= Faces && d < t; ++d)
            chance += FaceChance * chances[t - d];
        chances[t] = chance;
    }
    chances[last + 1] = 1.0 - std::accumulate(chances.begin(), chances.begin() + last + 1, 0.0);
    return chances;
}
