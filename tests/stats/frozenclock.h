// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While one lives, the system clock reads one and the same instant all over
// the program, so every reseed falls inside one tick. It stands in for the C
// library's clock_gettime, which std::chrono's system clock reads.
class FrozenClock
{
public:
    FrozenClock();
    ~FrozenClock();

    FrozenClock(const FrozenClock &) = delete;
    FrozenClock &operator=(const FrozenClock &) = delete;
};
