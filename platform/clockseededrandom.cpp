// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"

#include <chrono>
#include <random>

namespace {

std::uint64_t entropySeed()
{
    std::random_device device;
    // Each draw fills 32 bits. Widening before the shift keeps the upper half from being lost:
    // draws of 1 and 2 give 0x100000002. Which call runs first is unspecified, and either order
    // will do.
    return (std::uint64_t{device()} << 32) | device();
}

std::uint64_t clockNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
    : m_stream(entropySeed())
{
}

void ClockSeededRandom::reseedFromClock()
{
    m_stream.stir(clockNanoseconds());
}

float ClockSeededRandom::next()
{
    return m_stream.unit();
}
