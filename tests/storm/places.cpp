// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places.h"

#include "formlayout.h"

#include <array>
#include <span>

namespace {

// The rectangle from one pixel to another, both included.
constexpr QRect spanning(int left, int top, int right, int bottom)
{
    return {QPoint(left, top), QPoint(right, bottom)};
}

// The middle of a number's box, which holds whatever number it shows.
QRect middleOf(const QRect &place, QSize size)
{
    const QPointF centre = QRectF(place).center();
    return {QPoint(static_cast<int>(centre.x()) - size.width() / 2, static_cast<int>(centre.y()) - size.height() / 2),
            size};
}

constexpr QRect Window(QPoint(), FormLayout::WindowSize);

// Each a part of the storm's record of the form, or what lies between.
std::span<const Place> mainPlaces()
{
    static const auto places = [] {
        using FormLayout::mainPlace;
        const QRect ball = mainPlace("Bola");
        const QRect exit = mainPlace("S");
        const QRect minimise = mainPlace("M");
        const QRect help = mainPlace("F");
        const QRect marker = mainPlace("C");
        return std::array{
            Place{"the exit coin", exit, false},
            Place{"the minimise coin", minimise, true},
            Place{"the help coin", help, true},
            Place{"the marker", marker, false},
            Place{"the ball", spanning(ball.left(), ball.top(), exit.left() - 1, ball.bottom()), false},
            // The ball's right edge lies under the exit and minimise coins.
            Place{"the ball's edge", spanning(exit.left(), ball.top(), ball.right(), ball.bottom()), true},
            Place{"the total", middleOf(mainPlace("Orbelus"), {40, 30}), false},
            Place{"the small number", middleOf(mainPlace("Plus"), {24, 24}), false},
            Place{"the background left", spanning(0, marker.bottom() + 1, ball.left() - 1, help.top() - 1), false},
            Place{"the background right",
                  spanning(ball.right() + 1, minimise.bottom() + 1, Window.right(), exit.top() - 1), false},
            Place{"the background above the ball", spanning(ball.left(), 0, minimise.left() - 1, ball.top() - 1),
                  false},
            Place{"the background below the ball",
                  spanning(ball.left(), ball.bottom() + 1, exit.left() - 1, Window.bottom()), false},
        };
    }();
    return places;
}

std::span<const Place> helpPlaces()
{
    static const auto places = [] {
        const QRect back = FormLayout::helpPlace("V");
        return std::array{
            Place{"the return plate", back, true},
            Place{"the help page", spanning(0, 0, Window.right(), back.top() - 1), false},
            Place{"beside the plate left", spanning(0, back.top(), back.left() - 1, Window.bottom()), false},
            Place{"beside the plate right", spanning(back.right() + 1, back.top(), Window.right(), Window.bottom()),
                  false},
        };
    }();
    return places;
}

// The screen around the window: while a button is held, the window keeps
// the pointer's events wherever it goes.
constexpr int Around = 40;
constexpr std::array Outside{
    Place{"above the window", spanning(-Around, -Around, Window.right() + Around, -1), false},
    Place{"below the window", spanning(-Around, Window.bottom() + 1, Window.right() + Around, Window.bottom() + Around),
          false},
    Place{"left of the window", spanning(-Around, 0, -1, Window.bottom()), false},
    Place{"right of the window", spanning(Window.right() + 1, 0, Window.right() + Around, Window.bottom()), false},
};

} // namespace

const Place &pickPlace(bool onHelp, SplitMix64 &random)
{
    const std::span<const Place> own = onHelp ? helpPlaces() : mainPlaces();
    const std::size_t index = random.below(static_cast<std::uint32_t>(own.size() + Outside.size()));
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
