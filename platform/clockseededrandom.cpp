// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"

#include "splitmix64.h"

#include <chrono>
#include <random>

namespace {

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
    m_state = SplitMix64::finalise(m_state ^ SplitMix64::finalise(clockNanoseconds()));
}

float ClockSeededRandom::next()
{
    m_state += SplitMix64::Gamma;
    // 24 bits fill a float's mantissa exactly, so every value is < 1 and
    // all 2^24 steps are equally likely.
    return static_cast<float>(SplitMix64::finalise(m_state) >> 40) * 0x1p-24f;
}
