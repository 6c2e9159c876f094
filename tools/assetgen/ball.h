// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

enum class BallLight {
    Resting,
    Flashing,
};

// The metal ball in its recess, ringed by a raised band of runes, centred on
// the ball picture. Flashing only changes what lies inside the band.
void paintBall(Canvas &canvas, BallLight light);
