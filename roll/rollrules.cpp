// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rollrules.h"

#include "randomsource.h"
#include "runtimeerror.h"

#include <cmath>
#include <limits>

RollRules::RollRules(RandomSource &random)
    : m_random(random)
{
}

std::int16_t RollRules::DrawRoll()
{
    m_random.reseedFromClock();
    const double r = m_random.next();
    return static_cast<std::int16_t>(std::floor(r * 100.0 + 1.0));
}

void RollRules::PressStep()
{
    if (m_state.Mode == RollMode::Open) {
        const std::int16_t d = DrawRoll();
        m_state.Extra = d;
        const int sum = m_state.Total + d;
        if (sum > std::numeric_limits<std::int16_t>::max())
            throw RuntimeError::overflow();
        m_state.Total = static_cast<std::int16_t>(sum);
        if (d < OpenThreshold)
            m_state.Mode = RollMode::Closed;
    } else {
        m_state.Extra = 0;
        m_state.Total = DrawRoll();
    }
}

void RollRules::ReleaseStep()
{
    // A fresh roll is told by Extra = 0; after an open roll has closed,
    // Extra holds the closing roll, so the total stays closed.
    if (m_state.Total >= OpenThreshold && m_state.Extra == 0)
        m_state.Mode = RollMode::Open;
}
