// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// SplitMix64: a counter stepped by an odd constant, sent through a
// finaliser. Plain integer arithmetic, so a stream depends on nothing but its
// seed, on every compiler and standard library.
namespace SplitMix64 {

inline constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ULL;

// A bijection that spreads every input bit over the whole word.
constexpr std::uint64_t finalise(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace SplitMix64
