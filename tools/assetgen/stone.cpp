// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stone.h"

#include "lighting.h"
#include "mask.h"
#include "maths.h"
#include "noise.h"

#include <cmath>

namespace {

constexpr Rgb Stone{0.60f, 0.59f, 0.56f};
constexpr Rgb Grime{0.16f, 0.13f, 0.10f};
constexpr float EdgeRise = 2.4f;
// Sunk into its hole the stone's rounded edge hides below the parchment.
constexpr float SunkEdgeRise = 0.9f;
constexpr float SignDepth = 1.5f;

Rgb stoneAt(float x, float y)
{
    const float cloud = fbm(x / 8.0f, y / 8.0f, 3, 307u);
    const float grain = valueNoise(x * 1.4f, y * 1.4f, 311u);
    const float darkFlecks = smoothstep(0.80f, 0.93f, valueNoise(x * 1.1f, y * 1.1f, 313u));
    const float paleFlecks = smoothstep(0.84f, 0.95f, valueNoise(x * 1.3f + 7.0f, y * 1.3f, 317u));
    const float tone = 0.88f + 0.22f * cloud + 0.08f * grain - 0.22f * darkFlecks + 0.12f * paleFlecks;
    return Stone * tone + Rgb{0.015f, 0.01f, 0.0f} * (cloud - 0.5f);
}

float grainHeight(float x, float y)
{
    return 0.35f * fbm(x * 0.6f, y * 0.6f, 2, 331u)
           - 0.4f * smoothstep(0.82f, 0.95f, valueNoise(x * 1.1f, y * 1.1f, 313u));
}

// How much more of `a` there is than of `b`, pixel by pixel.
Plane excess(const Plane &a, const Plane &b)
{
    Plane result(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            result.at(x, y) = std::max(0.0f, a.at(x, y) - b.at(x, y));
    return result;
}

} // namespace

void paintStone(Canvas &canvas, const StoneRelief &stone, Press press)
{
    const int scale = canvas.scale();
    const auto fscale = static_cast<float>(scale);
    const QRect &area = stone.area;
    const bool pushed = press == Press::Pushed;

    const Plane signCut = pathCoverage(stone.sign, area, scale);
    const Plane signGroove = gaussianBlur(signCut, 0.6f * fscale);

    Plane coverage(area.width(), area.height());
    Plane height(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y);
            const float inset = stone.inset.at(x, y);
            coverage.at(x, y) = clamp01(inset * fscale + 0.5f);
            const float edge = (pushed ? SunkEdgeRise : EdgeRise) * smoothstep(-0.5f, 3.2f, inset);
            height.at(x, y) = edge + stone.swell.at(x, y) - SignDepth * signGroove.at(x, y)
                              + grainHeight(static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
    }

    const int logicalPixel = scale;
    const int step = 2 * logicalPixel;
    const Plane dropShadow = gaussianBlur(shifted(coverage, step, step), 1.4f * fscale);
    // Pushed in, the stone sits in a hole: its upper-left rim hides the lamp
    // from that side of the face, the wall beyond the lower-right edge catches it.
    const Plane rimShadow = gaussianBlur(excess(coverage, shifted(coverage, 2 * step, 2 * step)), 1.2f * fscale);
    const Plane shadedWall = excess(shifted(coverage, -logicalPixel, -logicalPixel), coverage);
    const Plane litWall = excess(shifted(coverage, logicalPixel, logicalPixel), coverage);

    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y);
            Rgb &pixel = canvas.at(area.x() + x, area.y() + y);
            if (pushed) {
                pixel = pixel * (1.0f - 0.55f * shadedWall.at(x, y)) + grey(0.10f * litWall.at(x, y));
            } else {
                pixel = pixel * (1.0f - 0.5f * dropShadow.at(x, y) * (1.0f - coverage.at(x, y)));
            }
            if (coverage.at(x, y) <= 0.0f)
                continue;

            const Vec3 normal = surfaceNormal(height, x, y, scale);
            const Rgb albedo = mix(stoneAt(static_cast<float>(p.x()), static_cast<float>(p.y())), Grime,
                                   stone.signDarkness * signCut.at(x, y));
            Rgb face = albedo * (0.32f + 0.68f * relief(normal)) + grey(0.10f * highlight(normal, 9.0f));
            if (pushed) {
                const float hidden = clamp01(rimShadow.at(x, y) * coverage.at(x, y));
                face = face * (0.72f * (1.0f - 0.72f * hidden));
            }
            pixel = mix(pixel, face, coverage.at(x, y));
        }
    }
}
