// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally.h"

#include "rollrules.h"

// Plays rolls through RollRules and counts how often each result comes up. Both functions build
// their own rules over the caller's random source, so a second tally carries on from wherever the
// first left that source.
FaceTally rollSingle(RandomSource &random, std::int64_t rolls)
{
    RollRules rules(random);
    FaceTally tally;
    tally.rolls = rolls;
    for (std::int64_t i = 0; i < rolls; ++i)
        ++tally.counts.at(rules.DrawRoll() - 1);
    return tally;
}

TotalTally rollWhole(RandomSource &random, std::int64_t rolls)
{
    RollRules rules(random);
    TotalTally tally;
    tally.rolls = rolls;
    for (std::int64_t i = 0; i < rolls; ++i) {
        do {
            rules.PressStep();
            rules.ReleaseStep();
        } while (rules.state().Mode == RollMode::Open);
        const auto total = static_cast<std::size_t>(rules.state().Total);
        // Totals have no upper limit, so a total of 150 grows the counts to 151 elements, new ones
        // zero.
        if (total >= tally.counts.size())
            tally.counts.resize(total + 1);
        ++tally.counts[total];
    }
    return tally;
}
