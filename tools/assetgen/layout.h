// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

#include <QPointF>
#include <QRect>

// Where the pictures sit in the windows, in logical pixels. The places are
// read from the forms the program lays its windows out with, compiled in
// from ui/, so a control moved in a form takes its picture with it. Each
// picture is named after its control, in lower case.
struct Layout
{
    Form main;
    Form help;

    QRect window;
    QRect ballPicture;
    QPointF ballCentre;
    // The number labels, relative to the ball picture they lie on: the
    // total, and the added roll above it. Each label takes the size of its
    // text, centred on its place. The flash darkens its mist under them.
    QRect totalLabel;
    QRect addedLabel;
    QRect backPlate;
};

// Read on first use; throws std::runtime_error where a form lacks a place.
const Layout &layout();

// The metal sphere, wide enough that the widest three-digit total and the
// added roll above it lie on lit metal, never on the dark recess round it.
inline constexpr float BallRadius = 62.0f;
