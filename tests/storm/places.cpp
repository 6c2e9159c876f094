// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places.h"

#include <span>

namespace {

const Place OnMain[] = {
    {"the exit coin", QRect(235, 140, 65, 60), false},
    {"the minimise coin", QRect(236, 0, 64, 60), true},
    {"the help coin", QRect(0, 136, 60, 64), true},
    {"the marker", QRect(0, 0, 60, 60), false},
    {"the ball", QRect(60, 10, 175, 180), false},
    // The ball's right edge lies under the exit and minimise coins.
    {"the ball's edge", QRect(235, 10, 5, 180), true},
    {"the total", QRect(133, 82, 40, 30), false},
    {"the small number", QRect(140, 51, 24, 24), false},
    {"the background left", QRect(0, 60, 60, 76), false},
    {"the background right", QRect(240, 60, 60, 80), false},
    {"the background above the ball", QRect(60, 0, 176, 10), false},
    {"the background below the ball", QRect(60, 190, 175, 10), false},
};

const Place OnHelp[] = {
    {"the return plate", QRect(50, 158, 200, 42), true},
    {"the help page", QRect(0, 0, 300, 158), false},
    {"beside the plate left", QRect(0, 158, 50, 42), false},
    {"beside the plate right", QRect(250, 158, 50, 42), false},
};

// The screen around the window: while a button is held, the window keeps
// the pointer's events wherever it goes.
const Place Outside[] = {
    {"above the window", QRect(-40, -40, 380, 40), false},
    {"below the window", QRect(-40, 200, 380, 40), false},
    {"left of the window", QRect(-40, 0, 40, 200), false},
    {"right of the window", QRect(300, 0, 40, 200), false},
};

} // namespace

const Place &pickPlace(bool onHelp, SplitMix64 &random)
{
    const std::span<const Place> own = onHelp ? std::span<const Place>(OnHelp) : std::span<const Place>(OnMain);
    const std::size_t index = random.below(static_cast<std::uint32_t>(own.size() + std::size(Outside)));
    return index < own.size() ? own[index] : Outside[index - own.size()];
}

QPoint pointIn(const Place &place, SplitMix64 &random)
{
    const QRect &area = place.area;
    const QPoint point(area.x() + static_cast<int>(random.below(static_cast<std::uint32_t>(area.width()))),
                       area.y() + static_cast<int>(random.below(static_cast<std::uint32_t>(area.height()))));
    // QTest reads (0, 0) as "the middle of the window", which is the ball.
    return point.isNull() ? QPoint(0, 1) : point;
}
