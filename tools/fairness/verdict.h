// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "band.h"
#include "tally.h"

#include <QString>

#include <cstdint>
#include <vector>

// How often a fair die keeps every count of a picture inside its band at
// once: the faces' together, and the totals' together.
inline constexpr double Coverage = 0.99;
// Totals up to this are checked and drawn one by one; all above it make one
// count of their own. A whole roll passes it about once in 170 000.
inline constexpr int LastTotal = 480;
// The count of the totals above LastTotal.
inline constexpr int AboveLastTotal = LastTotal + 1;

// The tallies held against the exact odds. Each count has its own binomial
// band, the same for every face; the bands of a kind share the chance of a
// fair die straying (1 - Coverage) equally, so a fair die strays from any of
// them with a chance of at most that (Bonferroni), and keeps all of them
// Coverage of the time or more.
struct Verdict
{
    CountBand faceBand;
    // Indexed by total, 0 to AboveLastTotal, as wholeRollChances gives them.
    std::vector<double> totalChances;
    std::vector<CountBand> totalBands;

    std::vector<int> facesOutside;
    std::vector<int> totalsOutside;

    bool fair() const { return facesOutside.empty() && totalsOutside.empty(); }
};

Verdict judge(const FaceTally &faces, const TotalTally &totals);

// The band of every face in so many single rolls, and the faces outside it.
CountBand faceBand(std::int64_t rolls);
std::vector<int> facesOutside(const FaceTally &faces, const CountBand &band);

// Whole rolls that came to a total, those above LastTotal counted together
// at AboveLastTotal.
std::int64_t wholeRollsAt(const TotalTally &totals, int total);

// The verdict in one line a player reads, in Spanish: what came outside the
// bands, or that nothing did.
QString reading(const Verdict &verdict, std::int64_t rolls);

// A count as Spanish writes it: groups of three set apart by a space from
// five digits on (10 000, but 1000).
QString spanishCount(std::int64_t count);
