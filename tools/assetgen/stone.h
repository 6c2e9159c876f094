// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "plane.h"

#include <QPainterPath>
#include <QRect>

enum class Press {
    Resting,
    Pushed,
};

// A raised piece of grey stone lying on the parchment, with a sign cut into
// its face. The caller gives the outline and the swell of the face;
// grain, lighting, shadow and the pushed-in look are shared, so the coins and
// the plate read as one family.
struct StoneRelief
{
    QRect area; // canvas pixels the stone and its shadow may touch
    Plane inset; // logical pixels inside the outline, negative outside
    Plane swell; // extra height of the face: a coin's dome, the plate's curve
    QPainterPath sign; // logical coordinates
    float signDarkness; // how much dirt or ink sits in the cut sign
};

void paintStone(Canvas &canvas, const StoneRelief &stone, Press press);
