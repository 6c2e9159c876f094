// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rollrules.h"
#include "runtimeerror.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

// Found by argument-dependent lookup, so it lives beside RollState.
static std::ostream &operator<<(std::ostream &out, const RollState &state)
{
    // GoogleTest prints a failed comparison through this operator; without it the report would
    // show the raw bytes of the two states.
    return out << "{Total " << state.Total << ", Extra " << state.Extra << ", "
               << (state.Mode == RollMode::Open ? "Open" : "Closed") << "}";
}

namespace {

constexpr auto Closed = RollMode::Closed;
constexpr auto Open = RollMode::Open;

// One event of a roll and the state the rules must hold after it. A press
// draws `face`; a release ignores it.
struct Step
{
    enum Event { Press, Release } event;
    std::int16_t face;
    RollState after;
};

// The face is what the press will draw, while the other three arguments are the expected state
// after it. From an open total of 98, press(97, 195, 97, Open) says that 98 + 97 gives 195 and
// that the added roll is 97.
Step press(std::int16_t face, std::int16_t total, std::int16_t extra, RollMode mode)
{
    return {Step::Press, face, {total, extra, mode}};
}

// The face is a filler 0 that is not put in the die's queue, so a release in a sequence uses up no
// draw.
Step release(std::int16_t total, std::int16_t extra, RollMode mode)
{
    return {Step::Release, 0, {total, extra, mode}};
}

// The steps start from newly built rules, so the first one acts on {0, 0, Closed} and each later
// one on what the step before it left.
struct Sequence
{
    // Also serves as the suffix of the test's name, so it must be unique in the suite and hold
    // only letters, digits and underscores.
    const char *name;
    std::vector<Step> steps;
};

std::ostream &operator<<(std::ostream &out, const Sequence &sequence)
{
    return out << sequence.name;
}

class RollSequence : public testing::TestWithParam<Sequence>
{
};

TEST_P(RollSequence, HoldsTheStateAfterEveryEvent)
{
    // The rules draw from this same object later on, so it is declared first and outlives them.
    ScriptedRandom random;
    RollRules rules(random);
    // An assertion that stops the test, because each expected state below is built on this
    // starting point.
    ASSERT_EQ(rules.state(), (RollState{0, 0, Closed}));
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step &step = GetParam().steps[i];
        // A copy, so the values from before the event survive the call that follows.
        const RollState before = rules.state();
        if (step.event == Step::Press) {
            // Queued just ahead of the press that draws it, which keeps each face tied to its own
            // step.
            random.queueFace(step.face);
            rules.PressStep();
        } else {
            rules.ReleaseStep();
        }
        const RollState &now = rules.state();
        EXPECT_EQ(now, step.after) << "after event " << i;
        // Opening takes a roll of at least 96 and added rolls only raise the total, so an open
        // state with a small total would mean the mode and the total had come apart.
        if (now.Mode == Open) {
            EXPECT_GE(now.Total, OpenThreshold) << "after event " << i;
        }
        // A release may change only the mode: after a fresh 98 the press leaves {98, 0, Closed}
        // and the release turns it into {98, 0, Open}.
        if (step.event == Step::Release) {
            EXPECT_EQ(now.Total, before.Total) << "a release never changes the total";
            EXPECT_EQ(now.Extra, before.Extra) << "a release never changes the added roll";
        }
    }
    // A press that drew nothing would leave its face in the queue, even if the state happened to
    // look right.
    EXPECT_EQ(random.unused(), 0u);
}

// A press while closed replaces the total, sets the added roll to 0 and stays closed; its release
// opens the roll if the face was 96 or more. A press while open adds instead, and settles the mode
// at once: 98 + 97 = 195 stays open, then 195 + 12 = 207 closes. With two presses before a
// release, the 97 has not yet opened anything, so the 40 replaces it and the release judges the
// 40.
INSTANTIATE_TEST_SUITE_P(
    Rules, RollSequence,
    testing::Values(
        Sequence{"WorkedExample",
                 {press(98, 98, 0, Closed), release(98, 0, Open), press(97, 195, 97, Open), release(195, 97, Open),
                  press(12, 207, 12, Closed), release(207, 12, Closed), press(43, 43, 0, Closed),
                  release(43, 0, Closed), press(100, 100, 0, Closed), release(100, 0, Open)}},
        Sequence{"FreshRollOf95StaysClosed", {press(95, 95, 0, Closed), release(95, 0, Closed)}},
        Sequence{"FreshRollOf96Opens", {press(96, 96, 0, Closed), release(96, 0, Open)}},
        Sequence{"FreshRollOf1", {press(1, 1, 0, Closed), release(1, 0, Closed)}},
        Sequence{"AddedRollOf96StaysOpen",
                 {press(99, 99, 0, Closed), release(99, 0, Open), press(96, 195, 96, Open), release(195, 96, Open)}},
        Sequence{
            "AddedRollOf95ClosesAtThePress",
            {press(99, 99, 0, Closed), release(99, 0, Open), press(95, 194, 95, Closed), release(194, 95, Closed)}},
        Sequence{"FirstContinuationShowsNoPreviousExtra",
                 {press(96, 96, 0, Closed), release(96, 0, Open), press(1, 97, 1, Closed)}},
        Sequence{"ReleaseWithNoPressChangesNothing",
                 {release(0, 0, Closed), press(97, 97, 0, Closed), release(97, 0, Open), release(97, 0, Open),
                  press(3, 100, 3, Closed), release(100, 3, Closed), release(100, 3, Closed)}},
        Sequence{"FreshRollAfterAClosedOpenRollReplacesTheTotal",
                 {press(100, 100, 0, Closed), release(100, 0, Open), press(50, 150, 50, Closed),
                  release(150, 50, Closed), press(20, 20, 0, Closed), release(20, 0, Closed)}},
        Sequence{"EveryFreshRollOf96OrMoreOpensAgain",
                 {press(97, 97, 0, Closed), release(97, 0, Open), press(98, 195, 98, Open), release(195, 98, Open),
                  press(5, 200, 5, Closed), release(200, 5, Closed), press(96, 96, 0, Closed), release(96, 0, Open)}},
        Sequence{"SecondPressBeforeTheReleaseRollsAgain",
                 {press(97, 97, 0, Closed), press(40, 40, 0, Closed), release(40, 0, Closed)}}),
    [](const testing::TestParamInfo<Sequence> &info) { return std::string(info.param.name); });

// DrawRoll maps r in [(k - 1)/100, k/100) to face k, rounding down.
struct Draw
{
    const char *name;
    // A float, so that the edge cases can name the exact neighbour of a boundary.
    float r;
    std::int16_t face;
};

std::ostream &operator<<(std::ostream &out, const Draw &draw)
{
    return out << draw.name;
}

class DrawRollCase : public testing::TestWithParam<Draw>
{
};

TEST_P(DrawRollCase, MapsTheValueToItsFace)
{
    ScriptedRandom random;
    RollRules rules(random);
    // Hands over the raw value instead of a face, so the conversion inside DrawRoll is what gets
    // tested: 0.5 * 100 = 50, and faces start at 1, giving 51.
    random.queueValue(GetParam().r);
    EXPECT_EQ(rules.DrawRoll(), GetParam().face);
    EXPECT_EQ(random.calls(), "SN") << "the source is reseeded before the value is taken";
}

// The nextafter rows take the last float before a boundary: just under 0.01 must still give 1, and
// just under 1 must give 100 and not 101. The row for 96 uses 0.9501 because the float nearest to
// 0.95 lies slightly below it, too close to the edge between 95 and 96.
INSTANTIATE_TEST_SUITE_P(Rules, DrawRollCase,
                         testing::Values(Draw{"ZeroGivesOne", 0.0f, 1},
                                         Draw{"JustBelowOneHundredthGivesOne", std::nextafter(0.01f, 0.0f), 1},
                                         Draw{"HalfGives51", 0.5f, 51}, Draw{"PointNineFiveGives96", 0.9501f, 96},
                                         Draw{"NinetyNineHundredthsGives100", 0.99f, 100},
                                         Draw{"LargestValueBelowOneGives100", std::nextafter(1.0f, 0.0f), 100}),
                         [](const testing::TestParamInfo<Draw> &info) { return std::string(info.param.name); });

// Covers a fresh press, an added one, a press with no release before it and a fresh one after
// closing. Four presses leave four SN pairs, and the two releases leave no mark.
TEST(RollRules, EveryPressReseedsBeforeItsOneDraw)
{
    ScriptedRandom random;
    RollRules rules(random);
    for (std::int16_t face : {97, 98, 10, 50})
        random.queueFace(face);
    rules.PressStep();
    rules.ReleaseStep();
    rules.PressStep();
    rules.PressStep();
    rules.ReleaseStep();
    rules.PressStep();
    EXPECT_EQ(random.calls(), "SNSNSNSN");
}

// Opens a roll with a 100 and adds 100s until the total is 32700, the last
// total below the limit that 100s can reach.
void rollUpTo32700(ScriptedRandom &random, RollRules &rules)
{
    // The first 100 is a fresh roll, and its release is what opens the roll so that the next press
    // adds.
    random.queueFace(100);
    rules.PressStep();
    rules.ReleaseStep();
    // Takes 326 rounds from 100. It ends only because a 100 keeps the roll open; a closed roll
    // would start again at 100 each time.
    while (rules.state().Total < 32700) {
        random.queueFace(100);
        rules.PressStep();
        rules.ReleaseStep();
    }
    ASSERT_EQ(rules.state(), (RollState{32700, 100, Open}));
}

TEST(RollRules, AnAddedRollMayReachTheLargestTotal)
{
    ScriptedRandom random;
    RollRules rules(random);
    rollUpTo32700(random, rules);
    // 32700 + 67 = 32767, exactly the largest 16-bit total, so the limit itself is allowed. As 67
    // is below 96, the press also closes the roll.
    random.queueFace(67);
    rules.PressStep();
    EXPECT_EQ(rules.state(), (RollState{std::numeric_limits<std::int16_t>::max(), 67, Closed}));
}

TEST(RollRules, AnAddedRollPastTheLargestTotalIsAnOverflowError)
{
    // 68 gives 32768, one past the limit. It would have closed the roll, while 96 and 100 would
    // have kept it open, so both outcomes are tried.
    for (std::int16_t face : {68, 96, 100}) {
        SCOPED_TRACE(face);
        // Built anew for each face, since the failed press leaves its mark on the state.
        ScriptedRandom random;
        RollRules rules(random);
        rollUpTo32700(random, rules);
        random.queueFace(face);
        try {
            rules.PressStep();
            // Reached only if the press returned normally; it records the failure and lets the
            // state check below still run.
            ADD_FAILURE() << "no error raised";
        } catch (const RuntimeError &error) {
            EXPECT_EQ(error.number(), 6);
            EXPECT_STREQ(error.what(), "Desbordamiento");
        }
        // The mode stays open even for 68, which shows that the error comes after the new roll is
        // stored but before the total and the mode are updated.
        EXPECT_EQ(rules.state(), (RollState{32700, face, Open})) << "Extra holds the new roll, Total the old one";
    }
}

} // namespace
