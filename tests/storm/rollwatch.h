// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rollstate.h"

#include <QString>

#include <cstdint>
#include <optional>

class SeededDie;

// Checks each change of the roll against the rules. Between two looks the
// program has handled at most one press or release, so the change must be
// one press (the die drawn once), one release, or nothing.
class RollWatch
{
public:
    RollWatch(const RollState &roll, const SeededDie &die);

    // The change since the last look: what is wrong with it, or an empty
    // string. expectedRolls, when known, is how often the die should have
    // been drawn.
    QString look(std::optional<int> expectedRolls);

private:
    const RollState &m_roll;
    const SeededDie &m_die;
    RollState m_seen;
    std::uint64_t m_seenDraws;
};
