// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"

#include <chrono>
#include <random>

namespace {

// SplitMix64's finaliser: a bijection that spreads every input bit over the
// whole word.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t entropySeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

std::uint64_t clockNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
    : m_state(entropySeed())
{
}

void ClockSeededRandom::reseedFromClock()
{
    m_state = mix(m_state ^ mix(clockNanoseconds()));
}

float ClockSeededRandom::next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    // 24 bits fill a float's mantissa exactly, so every value is < 1 and
    // all 2^24 steps are equally likely.
    return static_cast<float>(mix(m_state) >> 40) * 0x1p-24f;
}
