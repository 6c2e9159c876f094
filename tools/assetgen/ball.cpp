// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ball.h"

#include "layout.h"
#include "lighting.h"
#include "mask.h"
#include "maths.h"
#include "noise.h"
#include "runes.h"

#include <cmath>

namespace {

constexpr float RingInner = 65.5f;
constexpr float RingOuter = 85.5f;
constexpr float RingRise = 2.8f;
constexpr float RuneHeight = 12.0f;
constexpr float RuneStroke = 1.7f;
constexpr float RuneDepth = 1.3f;
constexpr Rgb Bone{0.88f, 0.84f, 0.74f};
constexpr Rgb Steel{0.86f, 0.88f, 0.91f};
constexpr Rgb ParchmentGlow{0.93f, 0.86f, 0.72f};

// A rounded band: steep sides, gently crowned top.
float ringHeight(float radius)
{
    const float sides = smoothstep(RingInner - 0.5f, RingInner + 2.5f, radius)
                        * (1.0f - smoothstep(RingOuter - 2.5f, RingOuter + 0.5f, radius));
    const float crown = std::sin(Pi * clamp01((radius - RingInner) / (RingOuter - RingInner)));
    return RingRise * sides * (0.7f + 0.3f * crown);
}

Rgb boneAt(float x, float y)
{
    const float veins = fbm(x / 9.0f, y / 9.0f, 3, 211u);
    const float grain = valueNoise(x * 1.3f, y * 1.3f, 223u);
    const float pits = smoothstep(0.86f, 0.97f, valueNoise(x * 0.8f, y * 0.8f, 227u));
    return Bone * (0.9f + 0.16f * veins + 0.06f * grain - 0.18f * pits);
}

// Fine surface wear: faint polishing marks and grain. No pits: on polished
// steel each would glint as a speck by the highlight.
float wearAt(float x, float y)
{
    const float polish = valueNoise(x * 0.12f, y * 2.6f, 409u);
    const float grain = valueNoise(x * 1.7f, y * 1.7f, 419u);
    return 0.25f * polish + 0.2f * grain;
}

// What the polished steel mirrors, softened by its satin finish: the lit room
// overhead in the middle, the warm parchment round it towards the rim, the
// dark recess at the very edge. Only wide blends: a sharp horizon would draw
// a ring across the metal and flatten the ball into a lens.
Rgb environment(Vec3 mirrored)
{
    const float towardsLamp = 0.5f + 0.5f * dot(mirrored, lightDirection());
    const Rgb room = mix(Rgb{0.46f, 0.47f, 0.50f}, Rgb{0.90f, 0.91f, 0.93f}, smoothstep(0.05f, 1.0f, towardsLamp));
    const Rgb table = ParchmentGlow * (0.70f + 0.30f * towardsLamp);
    const Rgb recess{0.16f, 0.15f, 0.14f};
    const Rgb scene = mix(table, room, smoothstep(-0.60f, 0.80f, mirrored.z));
    return mix(recess, scene, smoothstep(-1.10f, -0.60f, mirrored.z) * (0.6f + 0.4f * towardsLamp));
}

Vec3 ballNormal(float dx, float dy, float x, float y)
{
    const float nx = dx / BallRadius;
    const float ny = dy / BallRadius;
    const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    constexpr float step = 0.3f;
    const float slopeX = (wearAt(x + step, y) - wearAt(x - step, y)) / (2.0f * step);
    const float slopeY = (wearAt(x, y + step) - wearAt(x, y - step)) / (2.0f * step);
    return normalized({nx - 0.02f * slopeX, ny - 0.02f * slopeY, nz});
}

// How far a point of the ball lies from the lamp's side, 0 (facing it) to 1,
// judged round the ball's outline.
float awayFromLamp(float dx, float dy)
{
    const Vec3 lamp = lightDirection();
    const float length = std::max(std::hypot(dx, dy), 0.001f) * std::hypot(lamp.x, lamp.y);
    return clamp01(0.5f - 0.5f * (dx * lamp.x + dy * lamp.y) / length);
}

// A satin steel sphere: wrapped diffuse light falling off smoothly from the
// upper left, a blurred reflection of the room, one soft highlight, and the
// rim sinking into shadow, deepest on the side away from the lamp. Every term
// is smooth, so no edge shows anywhere inside the metal.
Rgb steelAt(float dx, float dy, float x, float y)
{
    const Vec3 normal = ballNormal(dx, dy, x, y);
    const Vec3 mirrored{2.0f * normal.z * normal.x, 2.0f * normal.z * normal.y, 2.0f * normal.z * normal.z - 1.0f};
    // Light wraps a little past the terminator, as from a broad lamp.
    const float wrapped = clamp01((dot(normal, lightDirection()) + 0.8f) / 1.8f);
    const float body = 0.36f + 0.60f * std::pow(wrapped, 1.5f);
    Rgb colour = mix(Steel * body, Steel * environment(mirrored), 0.35f);
    // The far edge of the table mirrored as a soft dark arc below the
    // numbers: what tells polished metal from a pearl.
    const Vec3 horizonAxis = normalized({0.0f, -0.5f, 0.87f});
    const float horizon = (dot(normal, horizonAxis) - 0.10f) / 0.22f;
    colour = colour * (1.0f - 0.48f * normal.z * std::exp(-horizon * horizon));

    const float distance = std::hypot(dx, dy) / BallRadius;
    const float away = awayFromLamp(dx, dy);
    // Light thrown back by the sunlit parchment warms the shadowed side.
    const float bounce = away * away * smoothstep(0.35f, 0.85f, distance);
    colour = colour + ParchmentGlow * (0.14f * bounce);
    const float rim = smoothstep(0.78f, 1.0f, distance);
    colour = colour * (1.0f - rim * rim * (0.20f + 0.45f * away));
    return colour
           + grey(0.14f * highlight(normal, 10.0f) + 0.22f * highlight(normal, 45.0f)
                  + 0.30f * highlight(normal, 240.0f));
}

// Where a point (relative to the ball's centre) lies against a label's
// place: below 1 inside, 1 on a rounded outline a little outside it, growing
// beyond. The outline reaches further up and down than the place: a label
// takes the height of its face's line, and the stand-in face's is taller
// than the places (79 px at 36 pt).
float againstLabel(float dx, float dy, const QRect &label)
{
    constexpr float MarginX = 5.0f;
    constexpr float MarginY = 9.0f;
    constexpr float Roundness = 3.0f;
    const QPointF centre =
        QRectF(label).center() - QPointF(layout().ballPicture.width(), layout().ballPicture.height()) / 2.0;
    const float x =
        std::abs(dx - static_cast<float>(centre.x())) / (0.5f * static_cast<float>(label.width()) + MarginX);
    const float y =
        std::abs(dy - static_cast<float>(centre.y())) / (0.5f * static_cast<float>(label.height()) + MarginY);
    return std::pow(std::pow(x, Roundness) + std::pow(y, Roundness), 1.0f / Roundness);
}

// The previous roll is written over the flash in white, so the mist is
// densest under the two labels and thins out smoothly towards the rim, which
// glows near white, brightest towards the lamp: the numbers read like light
// through fog, and no edge of the mist shows.
Rgb glowAt(float dx, float dy, float x, float y)
{
    const float distance = std::hypot(dx, dy) / BallRadius;
    const Vec3 normal = ballNormal(dx, dy, x, y);
    const float shade = 0.92f + 0.08f * std::min(1.2f, relief(normal));

    const Vec3 lamp = lightDirection();
    const float lampFlat = std::hypot(lamp.x, lamp.y);
    const float lampReach = 0.80f * BallRadius / lampFlat;
    const float fromGlow = std::hypot(dx - lamp.x * lampReach, dy - lamp.y * lampReach) / BallRadius;
    const float glare = std::exp(-6.0f * fromGlow * fromGlow);
    const float rim = smoothstep(0.86f, 1.0f, distance) * (1.0f - 0.5f * awayFromLamp(dx, dy));

    const float drift = 0.8f * fbm(x / 40.0f, y / 40.0f, 2, 613u);
    const float clouds = fbm(x / 22.0f + drift, y / 22.0f - drift, 3, 611u);
    const float mist = smoothstep(0.22f, 0.78f, clouds);
    // 0 deep under the labels, 1 well clear of them; the outline wanders
    // with the slow drift so it follows no label's shape.
    const float labels = std::min(againstLabel(dx, dy, layout().totalLabel), againstLabel(dx, dy, layout().addedLabel));
    const float clear = smoothstep(0.50f, 1.60f, labels + 0.3f * (drift - 0.4f));

    const Rgb light = mix(Rgb{0.93f, 0.94f, 0.96f}, Rgb{1.0f, 1.0f, 0.99f}, glare) * shade;
    const Rgb haze = mix(light, Rgb{0.80f, 0.82f, 0.86f}, 0.50f * mist);
    const Rgb veiled = mix(Rgb{0.59f, 0.60f, 0.65f}, Rgb{0.45f, 0.47f, 0.53f}, mist);
    const float edge = 1.0f - 0.12f * std::pow(distance, 6.0f);
    return mix(veiled, haze, clear) * edge + grey((0.05f * glare + 0.30f * rim) * clear * clear);
}

Rgb recessAt(float dx, float dy, float radius, BallLight light)
{
    // The band's inner wall faces the centre; the part down and to the right
    // turns towards the lamp.
    const float facing = std::max(0.0f, -(dx * lightDirection().x + dy * lightDirection().y) / radius);
    const float depth = smoothstep(BallRadius, RingInner, radius);
    const Rgb dark = Rgb{0.11f, 0.10f, 0.09f} + Rgb{0.30f, 0.28f, 0.24f} * (facing * depth);
    if (light == BallLight::Resting)
        return dark;
    return mix(dark, Rgb{0.90f, 0.91f, 0.93f}, 0.75f * (1.0f - 0.6f * depth));
}

} // namespace

void paintBall(Canvas &canvas, BallLight light)
{
    const int scale = canvas.scale();
    const auto fscale = static_cast<float>(scale);
    const QRect area = canvas.pixelArea(QRectF(layout().ballPicture));
    const QPointF centre = layout().ballCentre;

    const Plane runes =
        pathCoverage(futharkRing(centre, (RingInner + RingOuter) / 2.0, RuneHeight, RuneStroke), area, scale);
    const Plane runeGrooves = gaussianBlur(runes, 0.55f * fscale);

    Plane height(area.width(), area.height());
    Plane band(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y) - centre;
            const auto radius = static_cast<float>(std::hypot(p.x(), p.y()));
            height.at(x, y) = ringHeight(radius) - RuneDepth * runeGrooves.at(x, y);
            band.at(x, y) =
                clamp01((radius - RingInner) * fscale + 0.5f) * clamp01((RingOuter - radius) * fscale + 0.5f);
        }
    }
    const int offset = static_cast<int>(std::lround(1.8f * fscale));
    const Plane shadow = gaussianBlur(shifted(band, offset, offset), 1.5f * fscale);

    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF point = canvas.logicalPoint(area.x() + x, area.y() + y);
            const auto px = static_cast<float>(point.x());
            const auto py = static_cast<float>(point.y());
            const auto dx = static_cast<float>(point.x() - centre.x());
            const auto dy = static_cast<float>(point.y() - centre.y());
            const float radius = std::hypot(dx, dy);

            Rgb &pixel = canvas.at(area.x() + x, area.y() + y);
            pixel = pixel * (1.0f - 0.42f * shadow.at(x, y));

            if (band.at(x, y) > 0.0f) {
                const Vec3 normal = surfaceNormal(height, x, y, scale);
                const float shade = 0.30f + 0.70f * relief(normal);
                const Rgb bone = boneAt(px, py) * (1.0f - 0.5f * runes.at(x, y));
                const Rgb ring = bone * shade + grey(0.12f * highlight(normal, 30.0f));
                pixel = mix(pixel, ring, band.at(x, y));
            }
            const float inside = clamp01((RingInner - radius) * fscale + 0.5f);
            if (inside > 0.0f)
                pixel = mix(pixel, recessAt(dx, dy, std::max(radius, 0.001f), light), inside);
            const float ball = clamp01((BallRadius - radius) * fscale + 0.5f);
            if (ball > 0.0f) {
                const Rgb surface = light == BallLight::Resting ? steelAt(dx, dy, px, py) : glowAt(dx, dy, px, py);
                pixel = mix(pixel, surface, ball);
            }
        }
    }
}
