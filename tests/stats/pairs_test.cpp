// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "report.h"
#include "rollrules.h"
#include "statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::int64_t Pairs = 1'000'000;

int decile(std::int16_t face)
{
    return (face - 1) / 10;
}

} // namespace

// Whether a roll's decile depends on the one before it. The pairs are
// disjoint (rolls 1 and 2, 3 and 4, ...): overlapping pairs share rolls, so
// their cells are not independent and Pearson's statistic would not follow a
// chi-square law. Disjoint pairs of a fair die fall in each of the 100 cells
// independently with the known chance 1/100, which gives 99 degrees of
// freedom. The 81 of a test of independence would come from estimating both
// margins from the same data: that forgoes what is known of a fair die and
// would overlook a lopsided margin.
TEST(FairPairs, ConsecutiveRollsIndependent)
{
    ClockSeededRandom random;
    RollRules rules(random);
    std::array<std::int64_t, 100> cells{};
    for (std::int64_t i = 0; i < Pairs; ++i) {
        const int first = decile(rules.DrawRoll());
        const int second = decile(rules.DrawRoll());
        ++cells.at(first * 10 + second);
    }
    const double statistic = chiSquare(cells, Pairs / 100.0);
    const double bound = chiSquareUpperQuantile(99, FalseAlarm);
    report("decile_pairs_chi_square_99_df", statistic);
    report("decile_pairs_chi_square_bound", bound);
    EXPECT_LT(statistic, bound);
}
