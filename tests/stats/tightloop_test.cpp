// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "frozenclock.h"
#include "randomsource.h"
#include "report.h"
#include "rollrules.h"
#include "statistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

// A player can press faster than the clock ticks, and every roll reseeds
// from the clock. A fair die still repeats its last face once in a hundred
// rolls however quickly it is rolled; a die whose reseed only reads the
// clock repeats it every time inside one tick.

namespace {

constexpr std::int64_t Pairs = 1'000'000;

// Disjoint pairs of back-to-back rolls, so that for a fair die each pair
// repeats independently, with chance 1/100, and the count is binomial.
std::int64_t repeatedPairs(RandomSource &random)
{
    RollRules rules(random);
    std::int64_t repeats = 0;
    for (std::int64_t i = 0; i < Pairs; ++i) {
        const std::int16_t first = rules.DrawRoll();
        const std::int16_t second = rules.DrawRoll();
        repeats += first == second;
    }
    return repeats;
}

const CountBounds FairRepeats = binomialBounds(Pairs, 1.0 / 100, FalseAlarm);

void expectFairRepeats(const std::string &name, std::int64_t repeats)
{
    report(name, static_cast<double>(repeats));
    report("repeats_low_bound", static_cast<double>(FairRepeats.low));
    report("repeats_high_bound", static_cast<double>(FairRepeats.high));
    EXPECT_GE(repeats, FairRepeats.low);
    EXPECT_LE(repeats, FairRepeats.high);
}

// The classic fault: each reseed throws the state away and starts again
// from the clock alone.
class ClockOnlyRandom final : public RandomSource
{
public:
    void reseedFromClock() override
    {
        m_state = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }

    float next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(m_state >> 40) * 0x1p-24f;
    }

private:
    std::uint64_t m_state = 0;
};

class FairFrozenClock : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::chrono::system_clock::now(), std::chrono::system_clock::now())
            << "the clock did not stop; these tests would prove nothing";
    }

    FrozenClock m_clock;
};

} // namespace

TEST(FairTightLoop, RepeatsOnceInAHundred)
{
    ClockSeededRandom random;
    expectFairRepeats("repeats", repeatedPairs(random));
}

TEST_F(FairFrozenClock, RepeatsOnceInAHundred)
{
    ClockSeededRandom random;
    expectFairRepeats("repeats_in_one_tick", repeatedPairs(random));
}

// Shows that the check bites: the same count for a clock-only reseed lands
// far outside the bounds.
TEST_F(FairFrozenClock, CatchesAReseedFromTheClockAlone)
{
    ClockOnlyRandom random;
    const std::int64_t repeats = repeatedPairs(random);
    report("clock_only_repeats_in_one_tick", static_cast<double>(repeats));
    EXPECT_GT(repeats, FairRepeats.high);
}
