// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plane.h"

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

float dot(Vec3 a, Vec3 b);
Vec3 normalized(Vec3 v);

// One lamp for every picture, up and to the left of the player, so the ball,
// the ring, the coins and the plate all agree. y grows downwards, z towards
// the viewer.
Vec3 lightDirection();

// Normal of a height field (heights in logical pixels) at a pixel.
Vec3 surfaceNormal(const Plane &height, int x, int y, int scale);

// Diffuse light relative to a flat surface: 1 when facing straight out,
// more on slopes turned to the lamp, 0 on those turned away.
float relief(Vec3 normal);

// Blinn highlight for a viewer looking straight at the picture.
float highlight(Vec3 normal, float shininess);
