// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "randomsource.h"
#include "splitmix64.h"

#include <cstdint>

// The storm's die. The clock never reaches it, so the storm replays from its
// seed; each draw is the middle of one face's share of [0, 1), so the face
// the roll rules must read from it is known exactly. One draw in eight is
// made a high face, so open rolls and long continuations come often.
class SeededDie final : public RandomSource
{
public:
    explicit SeededDie(std::uint64_t seed)
        : m_random(seed)
    {
    }

    void reseedFromClock() override {}

    float next() override
    {
        m_lastFace =
            static_cast<std::int16_t>(m_random.below(8) == 0 ? 96 + m_random.below(5) : 1 + m_random.below(100));
        ++m_draws;
        return (static_cast<float>(m_lastFace) - 0.5f) / 100.0f;
    }

    std::uint64_t draws() const { return m_draws; }
    std::int16_t lastFace() const { return m_lastFace; }

private:
    SplitMix64 m_random;
    std::uint64_t m_draws = 0;
    std::int16_t m_lastFace = 0;
};
