// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainscene.h"

#include "ball.h"
#include "coin.h"
#include "layout.h"
#include "parchment.h"

#include <array>

namespace {

constexpr qreal kCoinRadius = 26.0;

struct CoinPicture {
    const char* name;
    const char* pushedName;  // empty when the coin only ever rests
    QRect rect;
    Coin coin;
};

// Each coin sits 27 px from the window edges it is nearest to. The M and S
// pictures overlap the ball picture's corners, so those coins (and their
// shadows) keep clear of the overlapping strip.
std::array<CoinPicture, 5> coinPictures()
{
    return {{
        {"c", "", {0, 0, 60, 60}, {{27.0, 27.0}, kCoinRadius, QStringLiteral("C")}},
        {"a", "", {0, 0, 60, 60}, {{27.0, 27.0}, kCoinRadius, QStringLiteral("A")}},
        {"m", "mh", {236, 0, 64, 60}, {{272.0, 27.0}, kCoinRadius, QStringLiteral("M")}},
        {"f", "fh", {0, 136, 60, 64}, {{27.0, 172.0}, kCoinRadius, QStringLiteral("?")}},
        {"s", "sh", {235, 140, 65, 60}, {{272.0, 172.0}, kCoinRadius, QStringLiteral("S")}},
    }};
}

} // namespace

void writeMainWindow(const AssetWriter& writer, int scale)
{
    const Canvas ground = paintParchment(scale);

    Canvas resting = ground;
    paintBall(resting, BallLight::Resting);
    writer.writePicture(QStringLiteral("orbelo"), resting, layout::kWindow);
    writer.writePicture(QStringLiteral("bola"), resting, layout::kBallPicture);

    Canvas flashing = ground;
    paintBall(flashing, BallLight::Flashing);
    writer.writePicture(QStringLiteral("destello"), flashing, layout::kBallPicture);

    for (const CoinPicture& picture : coinPictures()) {
        Canvas atRest = resting;
        paintCoin(atRest, picture.coin, Press::Resting);
        writer.writePicture(QString::fromLatin1(picture.name), atRest, picture.rect);
        if (*picture.pushedName == '\0')
            continue;
        Canvas pushed = resting;
        paintCoin(pushed, picture.coin, Press::Pushed);
        writer.writePicture(QString::fromLatin1(picture.pushedName), pushed, picture.rect);
    }
}
