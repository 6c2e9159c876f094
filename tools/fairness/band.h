// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The counts low..high a fair die's count keeps within.
struct CountBand
{
    std::int64_t low = 0;
    std::int64_t high = 0;

    bool holds(std::int64_t count) const { return count >= low && count <= high; }
};

// The narrowest band a Binomial(n, p) count falls below, and above, each
// with a chance of at most tail.
CountBand binomialBand(std::int64_t n, double p, double tail);
