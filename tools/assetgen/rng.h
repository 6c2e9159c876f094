// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "splitmix64.h"

#include <cstdint>

// The generator's own randomness: the standard distributions are allowed to
// differ between library versions, and the pictures must not.

// SplitMix64, for the few things scattered in sequence.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next() { return SplitMix64::finalise(m_state += SplitMix64::Gamma); }

    // Uniform in [lo, hi).
    float range(float lo, float hi)
    {
        const float unit = static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
        return lo + (hi - lo) * unit;
    }

private:
    std::uint64_t m_state;
};

// Stateless hash of a lattice point, so noise can be sampled at any point in
// any order and still agree between the 1x and 2x pictures.
inline std::uint32_t hashLattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}
