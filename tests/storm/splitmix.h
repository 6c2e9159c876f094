// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "splitmix64.h"

#include <cstdint>

// A small generator whose stream depends on nothing but its seed, on every
// compiler and standard library, so a storm replays exactly from its seed.
class SplitMix
{
public:
    explicit SplitMix(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next() { return SplitMix64::finalise(m_state += SplitMix64::Gamma); }

    // Uniform in [0, n); the multiply-shift's bias is far below anything a
    // storm of small choices could notice.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

private:
    std::uint64_t m_state;
};
