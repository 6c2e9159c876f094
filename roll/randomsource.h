// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The die's only source of chance. The roll rules reseed it from the clock
// before every draw; tests hand the rules a scripted source instead.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // Next value x with 0 <= x < 1.
    virtual float next() = 0;
};
