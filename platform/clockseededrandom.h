// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "randomsource.h"
#include "splitmix64.h"

// Seeded once from the OS entropy source. A reseed mixes the clock into the
// running state instead of replacing it, so two reseeds inside one clock tick
// still lead to different draws, and a player pressing faster than the clock
// ticks never sees the same sequence twice.
class ClockSeededRandom final : public RandomSource
{
public:
    ClockSeededRandom();

    void reseedFromClock() override;
    float next() override;

private:
    SplitMix64 m_stream;
};
