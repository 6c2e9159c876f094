// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// SplitMix64: a counter stepped by an odd constant, sent through a
// finaliser. Plain integer arithmetic, so a stream depends on nothing but its
// seed, on every compiler and standard library: the program's die, the
// storm that replays from its seed and the pictures drawn from fixed seeds
// all draw from it.
class SplitMix64
{
public:
    explicit constexpr SplitMix64(std::uint64_t seed)
        : m_state(seed)
    {
    }

    constexpr std::uint64_t next() { return finalise(m_state += Gamma); }

    // Uniform in [0, n); the multiply-shift's bias, below n in 2^32, is far
    // beneath anything its users could notice.
    constexpr std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

    // Uniform in [0, 1): 24 bits fill a float's mantissa exactly, so every
    // value is < 1 and all 2^24 steps are equally likely.
    constexpr float unit() { return static_cast<float>(next() >> 40) * 0x1p-24f; }

    // Mixes a value into the running state instead of replacing it: what
    // the stream had come to still counts.
    constexpr void stir(std::uint64_t value) { m_state = finalise(m_state ^ finalise(value)); }

private:
    static constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ULL;

    // A bijection that spreads every input bit over the whole word.
    static constexpr std::uint64_t finalise(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};
