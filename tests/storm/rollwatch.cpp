// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rollwatch.h"

#include "rollchecks.h"
#include "seededdie.h"

RollWatch::RollWatch(const RollState &roll, const SeededDie &die)
    : m_roll(roll)
    , m_die(die)
    , m_seen(roll)
    , m_seenDraws(die.draws())
{
}

QString RollWatch::look(std::optional<int> expectedRolls)
{
    const auto rolls = static_cast<int>(m_die.draws() - m_seenDraws);
    QString fault;
    if (expectedRolls && rolls != *expectedRolls)
        fault = QStringLiteral("the die was drawn %1 times, not %2").arg(rolls).arg(*expectedRolls);
    else if (rolls > 1)
        fault = QStringLiteral("the die was drawn %1 times").arg(rolls);
    else
        fault = rolls == 1 ? pressFault(m_seen, m_roll, m_die.lastFace()) : releaseFault(m_seen, m_roll);
    if (fault.isEmpty())
        fault = rollFault(m_roll);
    m_seen = m_roll;
    m_seenDraws = m_die.draws();
    return fault;
}
