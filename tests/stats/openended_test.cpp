// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "report.h"
#include "rollrules.h"
#include "statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t WholeRolls = 1'000'000;

// A fresh roll opens on 96 to 100.
constexpr double OpenChance = 5.0 / 100;

// The total T of a whole roll is a roll D plus, when D opens, a further
// whole roll T' independent of D: an added roll of 96 or more keeps the roll
// open exactly as a fresh one opens it. So with E[D] = 101/2,
// E[D^2] = 101 * 201 / 6 and E[D; D >= 96] = (96 + ... + 100) / 100,
//   E[T]   = E[D] + q E[T]                          = (101/2) / (19/20) = 1010/19
//   E[T^2] = E[D^2] + 2 E[D; D >= 96] E[T] + q E[T^2]
// where q = 5/100; Var T = E[T^2] - E[T]^2 = 1284.18, a standard deviation
// of 35.84 against a single roll's 28.87.
constexpr double MeanTotal = 1010.0 / 19;
constexpr double MeanSquareTotal = (101.0 * 201 / 6 + 2 * (490.0 / 100) * MeanTotal) / (1 - OpenChance);
constexpr double TotalVariance = MeanSquareTotal - MeanTotal * MeanTotal;

struct Outcome
{
    std::int64_t opened = 0;
    double totalSum = 0;
};

// Whole rolls as a player makes them: a press and a release, then, as long
// as the roll stays open, another press and release each.
Outcome playWholeRolls(RollRules &rules)
{
    Outcome outcome;
    for (std::int64_t i = 0; i < WholeRolls; ++i) {
        rules.PressStep();
        rules.ReleaseStep();
        if (rules.state().Mode == RollMode::Open)
            ++outcome.opened;
        while (rules.state().Mode == RollMode::Open) {
            rules.PressStep();
            rules.ReleaseStep();
        }
        outcome.totalSum += rules.state().Total;
    }
    return outcome;
}

} // namespace

TEST(FairOpenEnded, OneFreshRollInTwentyOpens)
{
    ClockSeededRandom random;
    RollRules rules(random);
    const Outcome outcome = playWholeRolls(rules);
    const CountBounds bounds = binomialBounds(WholeRolls, OpenChance, FalseAlarm);
    report("opened_whole_rolls", static_cast<double>(outcome.opened));
    report("opened_low_bound", static_cast<double>(bounds.low));
    report("opened_high_bound", static_cast<double>(bounds.high));
    EXPECT_GE(outcome.opened, bounds.low);
    EXPECT_LE(outcome.opened, bounds.high);
}

// The mean of a million totals is all but normal: T's skewness is 1.25, the
// mean's 1.25e-3, and T's tail is geometric, so every moment is finite. The
// bound sits where a normal mean strays with chance 1e-9 on each side; the
// first correction to that (Edgeworth) changes it by about five percent, far
// inside the factor of fifty left to FalseAlarm.
TEST(FairOpenEnded, WholeRollsAverage1010Over19)
{
    ClockSeededRandom random;
    RollRules rules(random);
    const Outcome outcome = playWholeRolls(rules);
    const double mean = outcome.totalSum / WholeRolls;
    const double margin = normalUpperQuantile(FalseAlarm / 100) * std::sqrt(TotalVariance / WholeRolls);
    report("mean_total", mean);
    report("mean_total_expected", MeanTotal);
    report("mean_total_margin", margin);
    EXPECT_NEAR(mean, MeanTotal, margin);
}
