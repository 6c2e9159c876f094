// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>

// Where the pictures sit in the 300 x 200 windows, in logical pixels.
namespace layout {

inline constexpr QRect kWindow{0, 0, 300, 200};
inline constexpr QRect kBallPicture{60, 10, 180, 180};
inline constexpr QPointF kBallCentre{150.0, 100.0};
inline constexpr QRect kBackPlate{50, 158, 200, 42};

// The metal sphere, wide enough that the widest three-digit total and the
// added roll above it lie on lit metal, never on the dark recess round it.
inline constexpr float kBallRadius = 62.0f;

// The number labels as the main form places them, relative to the ball
// picture: the total, and the added roll above it. Each label takes the size
// of its text, centred on its place. The flash darkens its mist under them.
inline constexpr QRect kTotalLabel{48, 56, 90, 62};
inline constexpr QRect kAddedLabel{72, 32, 40, 42};

} // namespace layout
