// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coin.h"

#include "glyphs.h"

#include <cmath>

namespace {

// Height of the dome relative to the radius; low, so the light stays broad.
constexpr float Dome = 0.07f;
// The letter's share of the coin's diameter.
constexpr qreal LetterSize = 0.56;

} // namespace

void paintCoin(Canvas &canvas, const Coin &coin, Press press)
{
    const qreal reach = coin.radius + 8.0;
    const QRect area =
        canvas.pixelArea(QRectF(coin.centre.x() - reach, coin.centre.y() - reach, 2.0 * reach, 2.0 * reach));
    const auto radius = static_cast<float>(coin.radius);

    StoneRelief stone{area, Plane(area.width(), area.height()), Plane(area.width(), area.height()), {}, 0.55f};
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y) - coin.centre;
            const auto distance = static_cast<float>(std::hypot(p.x(), p.y()));
            const float t = std::min(1.0f, distance / radius);
            stone.inset.at(x, y) = radius - distance;
            stone.swell.at(x, y) = Dome * radius * (1.0f - t * t);
        }
    }
    const qreal side = 2.0 * coin.radius * LetterSize;
    stone.sign = fittedInto(uncialText(coin.letter),
                            QRectF(coin.centre.x() - side / 2.0, coin.centre.y() - side / 2.0, side, side));
    paintStone(canvas, stone, press);
}
