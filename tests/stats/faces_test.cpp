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

// Two hundred thousand rolls a face: a bias of one percent on any face
// stands out at once.
constexpr std::int64_t Rolls = 2'000'000;

} // namespace

TEST(FairFaces, EveryFaceFromOneToAHundredEquallyLikely)
{
    ClockSeededRandom random;
    RollRules rules(random);
    std::array<std::int64_t, 100> counts{};
    for (std::int64_t i = 0; i < Rolls; ++i) {
        const std::int16_t face = rules.DrawRoll();
        ASSERT_TRUE(face >= 1 && face <= 100) << "rolled " << face;
        ++counts[face - 1];
    }
    // Missing a face in this many fair rolls has a chance of about e^-20000.
    EXPECT_GT(counts.front(), 0) << "never rolled 1";
    EXPECT_GT(counts.back(), 0) << "never rolled 100";

    const double statistic = chiSquare(counts, Rolls / 100.0);
    const double bound = chiSquareUpperQuantile(99, FalseAlarm);
    report("faces_chi_square_99_df", statistic);
    report("faces_chi_square_bound", bound);
    EXPECT_LT(statistic, bound);
}
