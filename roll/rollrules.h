// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rollstate.h"

class RandomSource;

// The hundred-sided die under the open-ended rule. Every draw happens at a
// press; a release only decides whether a fresh roll opens.
class RollRules
{
public:
    explicit RollRules(RandomSource &random);

    const RollState &state() const { return m_state; }

    // One roll of the die, 1 to 100, from a freshly reseeded source.
    std::int16_t DrawRoll();
    // Throws RuntimeError::overflow() when an added roll would carry the
    // total past 32767; Extra then already holds that roll.
    void PressStep();
    void ReleaseStep();

private:
    RandomSource &m_random;
    RollState m_state;
};
