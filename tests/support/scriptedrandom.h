// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "randomsource.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

// A random source that plays back die faces chosen by the test and records
// the order of reseeds and draws.
class ScriptedRandom final : public RandomSource
{
public:
    void queueFace(std::int16_t face) { m_values.push_back(middleOf(face)); }
    void queueValue(float r) { m_values.push_back(r); }

    void reseedFromClock() override { m_calls += 'S'; }
    float next() override
    {
        if (m_values.empty())
            throw std::logic_error("the test scripted too few draws");
        m_calls += 'N';
        const float r = m_values.front();
        m_values.pop_front();
        return r;
    }

    // "SN" per draw: reseed, then next value.
    const std::string &calls() const { return m_calls; }
    std::size_t unused() const { return m_values.size(); }

private:
    // The middle of the face's share of [0, 1), safe from float rounding.
    static float middleOf(std::int16_t face) { return (static_cast<float>(face) - 0.5f) / 100.0f; }

    std::deque<float> m_values;
    std::string m_calls;
};
