// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exactodds.h"

#include <array>
#include <cstdint>
#include <vector>

class RandomSource;

// How often each face came up in single rolls: counts[face - 1].
struct FaceTally
{
    std::int64_t rolls = 0;
    std::array<std::int64_t, Faces> counts{};
};

// How often whole rolls came to each total: counts[total], as long as the
// largest total seen.
struct TotalTally
{
    std::int64_t rolls = 0;
    std::vector<std::int64_t> counts;
};

// Single rolls of the die, as the ball draws them.
FaceTally rollSingle(RandomSource &random, std::int64_t rolls);
// Whole rolls as a player makes them: a press and a release, then another
// of each for as long as the roll stays open.
TotalTally rollWhole(RandomSource &random, std::int64_t rolls);
