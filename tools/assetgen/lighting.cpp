// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lighting.h"

#include <algorithm>
#include <cmath>

float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The vector must not be zero, as its length is the divisor.
Vec3 normalized(Vec3 v)
{
    const float length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

Vec3 lightDirection()
{
    return normalized({-0.62f, -0.72f, 0.9f});
}

Vec3 surfaceNormal(const Plane &height, int x, int y, int scale)
{
    // The two samples lie 2 / scale logical pixels apart, so their difference is multiplied by
    // scale / 2: at scale 2, a rise of 0.5 is a slope of 0.5.
    const float half = 0.5f * static_cast<float>(scale);
    const float slopeX = (height.clampedAt(x + 1, y) - height.clampedAt(x - 1, y)) * half;
    const float slopeY = (height.clampedAt(x, y + 1) - height.clampedAt(x, y - 1)) * half;
    return normalized({-slopeX, -slopeY, 1.0f});
}

float relief(Vec3 normal)
{
    const Vec3 light = lightDirection();
    // A flat normal's dot product is light.z itself, about 0.69, so dividing by it gives 1; facing
    // the lamp gives about 1.45.
    return std::max(0.0f, dot(normal, light)) / light.z;
}

float highlight(Vec3 normal, float shininess)
{
    const Vec3 halfway = normalized({lightDirection().x, lightDirection().y, lightDirection().z + 1.0f});
    return std::pow(std::max(0.0f, dot(normal, halfway)), shininess);
}
