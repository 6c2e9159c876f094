#include "ball.h"

#include "layout.h"
#include "lighting.h"
#include "mask.h"
#include "maths.h"
#include "noise.h"
#include "runes.h"

#include <cmath>

namespace {

constexpr float kBallRadius = 58.5f;
constexpr float kRingInner = 63.5f;
constexpr float kRingOuter = 84.5f;
constexpr float kRingRise = 2.8f;
constexpr float kRuneHeight = 12.5f;
constexpr float kRuneStroke = 1.7f;
constexpr float kRuneDepth = 1.3f;
constexpr Rgb kBone{0.88f, 0.84f, 0.74f};
constexpr Rgb kSteel{0.80f, 0.82f, 0.85f};
// The program writes the previous roll over the flash, the total and the
// small number above it; this ellipse, relative to the ball's centre, covers
// both with some margin.
constexpr float kNumbersX = 2.0f;
constexpr float kNumbersY = -15.0f;
constexpr float kNumbersHalfWidth = 50.0f;
constexpr float kNumbersHalfHeight = 48.0f;

// A rounded band: steep sides, gently crowned top.
float ringHeight(float radius)
{
    const float sides = smoothstep(kRingInner - 0.5f, kRingInner + 2.5f, radius)
        * (1.0f - smoothstep(kRingOuter - 2.5f, kRingOuter + 0.5f, radius));
    const float crown = std::sin(kPi * clamp01((radius - kRingInner) / (kRingOuter - kRingInner)));
    return kRingRise * sides * (0.7f + 0.3f * crown);
}

Rgb boneAt(float x, float y)
{
    const float veins = fbm(x / 9.0f, y / 9.0f, 3, 211u);
    const float grain = valueNoise(x * 1.3f, y * 1.3f, 223u);
    const float pits = smoothstep(0.86f, 0.97f, valueNoise(x * 0.8f, y * 0.8f, 227u));
    return kBone * (0.9f + 0.16f * veins + 0.06f * grain - 0.18f * pits);
}

// Fine surface wear: sparse shallow pits, faint polishing marks and grain.
float wearAt(float x, float y)
{
    const float pits = smoothstep(0.86f, 0.97f, valueNoise(x * 0.9f + 3.1f, y * 0.9f, 401u));
    const float polish = valueNoise(x * 0.12f, y * 2.6f, 409u);
    const float grain = valueNoise(x * 1.7f, y * 1.7f, 419u);
    return 0.25f * polish + 0.2f * grain - 0.5f * pits;
}

// What the ball mirrors, seen from above: the room and the lamp over it, then
// towards the rim the pale band and the parchment, and at the very edge the
// dark recess it sits in. The bands are pulled out towards the rim, as if the
// ball stood a little proud of the table, which reads better than the truth.
Rgb environment(Vec3 direction)
{
    const float elevation = direction.z;
    const float towardsLamp = 0.5f + 0.5f * dot(direction, lightDirection());
    const float lit = smoothstep(0.1f, 0.95f, towardsLamp);
    const Rgb ceiling = mix(Rgb{0.36f, 0.37f, 0.40f}, Rgb{0.80f, 0.81f, 0.84f}, lit);
    const Rgb walls = mix(Rgb{0.13f, 0.13f, 0.15f}, Rgb{0.52f, 0.52f, 0.54f}, lit);
    const Rgb table = mix(Rgb{0.40f, 0.35f, 0.28f}, Rgb{0.86f, 0.81f, 0.70f}, smoothstep(0.2f, 0.9f, towardsLamp));
    const Rgb recess{0.07f, 0.07f, 0.07f};
    Rgb scene = mix(walls, ceiling, smoothstep(0.18f, 0.34f, elevation));
    scene = mix(table, scene, smoothstep(-0.36f, -0.26f, elevation));
    scene = mix(recess, scene, smoothstep(-0.95f, -0.84f, elevation));
    const float facing = dot(direction, lightDirection());
    const float lamp = smoothstep(0.972f, 0.980f, facing);
    const float glare = std::pow(std::max(0.0f, facing), 6.0f);
    return scene + grey(1.6f * lamp + 0.12f * glare);
}

Vec3 ballNormal(float dx, float dy, float x, float y)
{
    const float nx = dx / kBallRadius;
    const float ny = dy / kBallRadius;
    const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    constexpr float step = 0.3f;
    const float slopeX = (wearAt(x + step, y) - wearAt(x - step, y)) / (2.0f * step);
    const float slopeY = (wearAt(x, y + step) - wearAt(x, y - step)) / (2.0f * step);
    return normalized({nx - 0.045f * slopeX, ny - 0.045f * slopeY, nz});
}

Rgb steelAt(float dx, float dy, float x, float y)
{
    const Vec3 normal = ballNormal(dx, dy, x, y);
    const Vec3 mirrored{2.0f * normal.z * normal.x, 2.0f * normal.z * normal.y, 2.0f * normal.z * normal.z - 1.0f};
    const Rgb reflection = kSteel * environment(mirrored);
    const float diffuse = std::max(0.0f, dot(normal, lightDirection()));
    return reflection * 0.85f + kSteel * (0.14f * diffuse) + grey(0.22f * highlight(normal, 14.0f));
}

// The previous roll is written over the flash in white, so the middle of the
// ball stays veiled in grey mist and the glow gathers inside the rim towards
// the lamp: the digits then read like light through fog instead of vanishing.
Rgb glowAt(float dx, float dy, float x, float y)
{
    const float distance = std::hypot(dx, dy) / kBallRadius;
    const Vec3 normal = ballNormal(dx, dy, x, y);
    const float shade = 0.86f + 0.14f * std::min(1.2f, relief(normal));

    const Vec3 lamp = lightDirection();
    const float lampFlat = std::hypot(lamp.x, lamp.y);
    const float lampReach = 0.86f * kBallRadius / lampFlat;
    const float fromGlow = std::hypot(dx - lamp.x * lampReach, dy - lamp.y * lampReach) / kBallRadius;
    const float glare = std::exp(-7.0f * fromGlow * fromGlow);
    const float body = std::exp(-0.7f * fromGlow * fromGlow);
    const Rgb core = mix(Rgb{0.84f, 0.86f, 0.89f}, Rgb{1.0f, 1.0f, 0.98f}, body);
    // Light caught just inside the metal, strongest on the side facing the lamp.
    const float facing = (dx * lamp.x + dy * lamp.y) / (std::max(distance, 0.001f) * kBallRadius * lampFlat);
    const float rim = smoothstep(0.72f, 0.97f, distance) * smoothstep(-0.4f, 0.9f, facing);

    const float overNumbers = std::hypot((dx - kNumbersX) / kNumbersHalfWidth, (dy - kNumbersY) / kNumbersHalfHeight);
    const float veil = 1.0f - smoothstep(0.6f, 1.15f, overNumbers);
    const float drift = 0.8f * fbm(x / 40.0f, y / 40.0f, 2, 613u);
    const float clouds = fbm(x / 24.0f + drift, y / 24.0f - drift, 4, 611u);
    const float mist = smoothstep(0.36f - 0.10f * veil, 0.72f - 0.06f * veil, clouds);
    const float thinning = (1.0f - 0.6f * glare * (1.0f - 0.5f * veil)) * (1.0f - 0.7f * rim);
    const float thickness = std::lerp(0.62f * mist, 0.48f + 0.46f * mist, veil) * thinning;
    const Rgb fog = mix(Rgb{0.64f, 0.65f, 0.69f}, Rgb{0.53f, 0.55f, 0.60f}, mist);

    const float edge = 1.0f - 0.14f * std::pow(distance, 6.0f);
    return mix(core * shade, fog, thickness) * edge + grey(0.22f * glare + 0.16f * rim);
}

Rgb recessAt(float dx, float dy, float radius, BallLight light)
{
    // The band's inner wall faces the centre; the part down and to the right
    // turns towards the lamp.
    const float facing = std::max(0.0f, -(dx * lightDirection().x + dy * lightDirection().y) / radius);
    const float depth = smoothstep(kBallRadius, kRingInner, radius);
    const Rgb dark = Rgb{0.11f, 0.10f, 0.09f} + Rgb{0.30f, 0.28f, 0.24f} * (facing * depth);
    if (light == BallLight::Resting)
        return dark;
    return mix(dark, Rgb{0.90f, 0.91f, 0.93f}, 0.75f * (1.0f - 0.6f * depth));
}

} // namespace

void paintBall(Canvas& canvas, BallLight light)
{
    const int scale = canvas.scale();
    const auto fscale = static_cast<float>(scale);
    const QRect area = canvas.pixelArea(QRectF(layout::kBallPicture));
    const QPointF centre = layout::kBallCentre;

    const Plane runes = pathCoverage(futharkRing(centre, (kRingInner + kRingOuter) / 2.0, kRuneHeight, kRuneStroke),
        area, scale);
    const Plane runeGrooves = gaussianBlur(runes, 0.55f * fscale);

    Plane height(area.width(), area.height());
    Plane band(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y) - centre;
            const auto radius = static_cast<float>(std::hypot(p.x(), p.y()));
            height.at(x, y) = ringHeight(radius) - kRuneDepth * runeGrooves.at(x, y);
            band.at(x, y) = clamp01((radius - kRingInner) * fscale + 0.5f) * clamp01((kRingOuter - radius) * fscale + 0.5f);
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

            Rgb& pixel = canvas.at(area.x() + x, area.y() + y);
            pixel = pixel * (1.0f - 0.42f * shadow.at(x, y));

            if (band.at(x, y) > 0.0f) {
                const Vec3 normal = surfaceNormal(height, x, y, scale);
                const float shade = 0.30f + 0.70f * relief(normal);
                const Rgb bone = boneAt(px, py) * (1.0f - 0.5f * runes.at(x, y));
                const Rgb ring = bone * shade + grey(0.12f * highlight(normal, 30.0f));
                pixel = mix(pixel, ring, band.at(x, y));
            }
            const float inside = clamp01((kRingInner - radius) * fscale + 0.5f);
            if (inside > 0.0f)
                pixel = mix(pixel, recessAt(dx, dy, std::max(radius, 0.001f), light), inside);
            const float ball = clamp01((kBallRadius - radius) * fscale + 0.5f);
            if (ball > 0.0f) {
                const Rgb surface = light == BallLight::Resting ? steelAt(dx, dy, px, py) : glowAt(dx, dy, px, py);
                pixel = mix(pixel, surface, ball);
            }
        }
    }
}
