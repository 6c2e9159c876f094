// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

inline constexpr float Pi = 3.14159265358979f;

inline float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Hermite ramp; edge0 may exceed edge1 to ramp downwards.
inline float smoothstep(float edge0, float edge1, float value)
{
    const float t = clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}
