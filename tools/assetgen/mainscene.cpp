// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainscene.h"

#include "ball.h"
#include "coin.h"
#include "layout.h"
#include "parchment.h"

#include <array>

namespace {

constexpr qreal CoinRadius = 26.0;

struct CoinPicture
{
    const char *control;
    const char *pushedControl; // empty when the coin only ever rests
    // The coin's centre within the control's picture.
    QPointF centre;
    const char *letter;
};

// Each coin sits 27 px from the window edges it is nearest to. The M and S
// pictures overlap the ball picture's corners, so those coins (and their
// shadows) keep clear of the overlapping strip.
constexpr std::array<CoinPicture, 5> CoinPictures{{
    {"C", "", {27.0, 27.0}, "C"},
    {"A", "", {27.0, 27.0}, "A"},
    {"M", "MH", {36.0, 27.0}, "M"},
    {"F", "FH", {27.0, 36.0}, "?"},
    {"S", "SH", {37.0, 32.0}, "S"},
}};

// A control's picture is named after it.
QString pictureName(const char *control)
{
    return QString::fromLatin1(control).toLower();
}

} // namespace

void writeMainWindow(const AssetWriter &writer, int scale)
{
    const Canvas ground = paintParchment(scale);

    Canvas resting = ground;
    paintBall(resting, BallLight::Resting);
    writer.writePicture(QStringLiteral("orbelo"), resting, layout().window);
    writer.writePicture(QStringLiteral("bola"), resting, layout().ballPicture);

    Canvas flashing = ground;
    paintBall(flashing, BallLight::Flashing);
    writer.writePicture(QStringLiteral("destello"), flashing, layout().main.place(QStringLiteral("Destello")));

    for (const CoinPicture &picture : CoinPictures) {
        const QRect place = layout().main.place(QString::fromLatin1(picture.control));
        const Coin coin{place.topLeft() + picture.centre, CoinRadius, QString::fromLatin1(picture.letter)};
        Canvas atRest = resting;
        paintCoin(atRest, coin, Press::Resting);
        writer.writePicture(pictureName(picture.control), atRest, place);
        if (*picture.pushedControl == '\0')
            continue;
        Canvas pushed = resting;
        paintCoin(pushed, coin, Press::Pushed);
        writer.writePicture(pictureName(picture.pushedControl), pushed,
                            layout().main.place(QString::fromLatin1(picture.pushedControl)));
    }
}
