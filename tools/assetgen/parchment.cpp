// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parchment.h"

#include "layout.h"
#include "maths.h"
#include "noise.h"
#include "splitmix64.h"

#include <array>
#include <cmath>

namespace {

constexpr Rgb Beige{0.90f, 0.80f, 0.62f};
constexpr Rgb StainTint{0.86f, 0.76f, 0.62f};
constexpr Rgb Scorched{0.60f, 0.47f, 0.33f};

struct Stain
{
    float x;
    float y;
    float radius;
    float strength;
};

// A few old water or tea marks; a drying stain is darkest at its rim.
const std::array<Stain, 7> &stains()
{
    static const std::array<Stain, 7> scattered = [] {
        const auto width = static_cast<float>(layout().window.width());
        const auto height = static_cast<float>(layout().window.height());
        // The program's own SplitMix64: the standard distributions may differ
        // between library versions, and the pictures must not.
        SplitMix64 random(0x0AB1E5u);
        const auto range = [&](float lo, float hi) { return lo + (hi - lo) * random.unit(); };
        std::array<Stain, 7> result{};
        for (Stain &stain : result)
            stain = {range(0.0f, width), range(0.0f, height), range(9.0f, 30.0f), range(0.35f, 0.8f)};
        return result;
    }();
    return scattered;
}

float stainAt(float x, float y)
{
    float total = 0.0f;
    for (const Stain &stain : stains()) {
        const float wobble = 1.0f + 0.25f * (valueNoise(x / 7.0f, y / 7.0f, 97u) - 0.5f);
        const float distance = std::hypot(x - stain.x, y - stain.y) / (stain.radius * wobble);
        const float body = 0.35f * (1.0f - smoothstep(0.0f, 1.0f, distance));
        const float rim = std::exp(-std::pow((distance - 1.0f) * 9.0f, 2.0f));
        total += stain.strength * (body + rim);
    }
    return clamp01(total);
}

// Paper fibres: thin, long, slightly bent streaks at two angles.
float fibresAt(float x, float y)
{
    float total = 0.0f;
    constexpr std::array<float, 3> angles{0.35f, -0.9f, 1.4f};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float c = std::cos(angles[i]);
        const float s = std::sin(angles[i]);
        const float along = x * c + y * s;
        const float across = -x * s + y * c;
        const float n = valueNoise(along / 22.0f, across / 2.6f, 131u + static_cast<std::uint32_t>(i));
        const float ridge = 1.0f - std::abs(2.0f * n - 1.0f);
        total +=
            std::pow(ridge, 9.0f)
            * smoothstep(0.3f, 0.8f, valueNoise(along / 30.0f, across / 30.0f, 151u + static_cast<std::uint32_t>(i)));
    }
    return clamp01(total);
}

} // namespace

Rgb parchmentAt(float x, float y)
{
    const float broad = fbm(x / 75.0f, y / 75.0f, 3, 11u);
    const float mottle = fbm(x / 13.0f, y / 13.0f, 3, 23u);
    const float grain = fbm(x * 0.7f, y * 0.7f, 2, 37u);
    const float light =
        1.0f + 0.16f * (broad - 0.5f) + 0.12f * (mottle - 0.5f) + 0.13f * (grain - 0.5f) - 0.07f * fibresAt(x, y);
    Rgb colour = Beige * light;
    colour = mix(colour, colour * StainTint, 0.5f * stainAt(x, y));

    const float halfWidth = 0.5f * static_cast<float>(layout().window.width());
    const float halfHeight = 0.5f * static_cast<float>(layout().window.height());
    const float u = (x - halfWidth) / halfWidth;
    const float v = (y - halfHeight) / halfHeight;
    const float edge = std::sqrt(u * u + v * v) + 0.22f * (fbm(x / 22.0f, y / 22.0f, 3, 71u) - 0.5f);
    return mix(colour, colour * Scorched, smoothstep(0.55f, 1.5f, edge));
}

Canvas paintParchment(int scale)
{
    Canvas canvas(layout().window.width(), layout().window.height(), scale);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPointF p = canvas.logicalPoint(x, y);
            canvas.at(x, y) = parchmentAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
    }
    return canvas;
}
