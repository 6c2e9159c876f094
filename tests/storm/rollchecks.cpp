// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rollchecks.h"

#include <cstdint>

namespace {

// The rule's own number, not the program's constant, so a wrong constant shows.
constexpr int HighFace = 96;

RollState opened(RollState roll)
{
    roll.Mode = RollMode::Open;
    return roll;
}

bool freshAndHigh(const RollState &roll)
{
    return roll.Mode == RollMode::Closed && roll.Total >= HighFace && roll.Extra == 0;
}

} // namespace

QString describe(const RollState &roll)
{
    return QStringLiteral("{Total %1, Extra %2, %3}")
        .arg(roll.Total)
        .arg(roll.Extra)
        .arg(roll.Mode == RollMode::Open ? QLatin1String("open") : QLatin1String("closed"));
}

QString rollFault(const RollState &roll)
{
    if (roll.Total < 0)
        return QStringLiteral("the total wrapped past 32767: ") + describe(roll);
    if (roll.Mode == RollMode::Open && roll.Total < HighFace)
        return QStringLiteral("an open roll below 96: ") + describe(roll);
    return {};
}

QString pressFault(const RollState &before, const RollState &after, int face)
{
    const auto die = static_cast<std::int16_t>(face);
    const RollState expected = before.Mode == RollMode::Open
                                   ? RollState{static_cast<std::int16_t>(before.Total + face), die,
                                               face >= HighFace ? RollMode::Open : RollMode::Closed}
                                   : RollState{die, 0, RollMode::Closed};
    if (after == expected)
        return {};
    return QStringLiteral("a press with face %1 on %2 made %3, not %4")
        .arg(face)
        .arg(describe(before), describe(after), describe(expected));
}

QString releaseFault(const RollState &before, const RollState &after)
{
    if (after == before || (freshAndHigh(before) && after == opened(before)))
        return {};
    return QStringLiteral("a release turned %1 into %2").arg(describe(before), describe(after));
}

QString restingRollFault(const RollState &roll)
{
    if (freshAndHigh(roll))
        return QStringLiteral("a fresh roll of 96 or more stayed closed after its release: ") + describe(roll);
    return {};
}
