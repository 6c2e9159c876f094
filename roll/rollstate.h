// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

enum class RollMode { Closed, Open };

// A fresh closed total of at least this opens the roll at the release; an
// added roll below it closes the roll at the press.
inline constexpr std::int16_t OpenThreshold = 96;

// The state of the current roll, one for the whole run.
struct RollState
{
    // The fresh closed roll plus every roll added since it opened.
    std::int16_t Total = 0;
    // The roll added by the last press in open mode; 0 until the first
    // continuation of the current roll.
    std::int16_t Extra = 0;
    RollMode Mode = RollMode::Closed;

    friend bool operator==(const RollState &, const RollState &) = default;
};
