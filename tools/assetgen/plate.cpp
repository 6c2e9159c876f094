// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plate.h"

#include "glyphs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CornerRadius = 7.0f;
constexpr float Curve = 1.2f;

// Signed distance inside a rounded rectangle, positive within.
float insetOf(const QRectF &plate, QPointF p)
{
    const float halfWidth = static_cast<float>(plate.width() / 2.0) - CornerRadius;
    const float halfHeight = static_cast<float>(plate.height() / 2.0) - CornerRadius;
    const float qx = std::abs(static_cast<float>(p.x() - plate.center().x())) - halfWidth;
    const float qy = std::abs(static_cast<float>(p.y() - plate.center().y())) - halfHeight;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return CornerRadius - (outside + inside);
}

} // namespace

void paintPlate(Canvas &canvas, const QRectF &plate, const QString &word, Press press)
{
    const QRect area = canvas.pixelArea(plate.adjusted(-6.0, -6.0, 8.0, 8.0));
    StoneRelief stone{area, Plane(area.width(), area.height()), Plane(area.width(), area.height()), {}, 0.85f};
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y);
            const auto across = static_cast<float>((p.y() - plate.center().y()) / (plate.height() / 2.0));
            stone.inset.at(x, y) = insetOf(plate, p);
            stone.swell.at(x, y) = Curve * (1.0f - std::min(1.0f, across * across));
        }
    }
    const QRectF face =
        plate.adjusted(plate.width() * 0.2, plate.height() * 0.18, -plate.width() * 0.2, -plate.height() * 0.18);
    stone.sign = fittedInto(uncialText(word), face);
    paintStone(canvas, stone, press);
}
