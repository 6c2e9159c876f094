// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpscene.h"

#include "coin.h"
#include "glyphs.h"
#include "layout.h"
#include "mask.h"
#include "noise.h"
#include "parchment.h"
#include "plate.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr Rgb Ink{0.15f, 0.10f, 0.07f};

// A word, optionally opening with a small copy of the coin that does it.
struct Caption
{
    QString coinLetter; // empty: the whole word is ink
    QString ink;
    QRectF box;
};

std::array<Caption, 6> captions()
{
    return {{
        {QString(), QStringLiteral("Tirada"), {23, 36, 96, 21}},
        {QStringLiteral("C"), QStringLiteral("errada"), {126, 15, 137, 29}},
        {QStringLiteral("A"), QStringLiteral("bierta"), {126, 51, 125, 28}},
        {QStringLiteral("M"), QStringLiteral("inimizar"), {19, 88, 159, 28}},
        {QStringLiteral("S"), QStringLiteral("alir"), {23, 124, 87, 26}},
        {QString(), QStringLiteral("Ayuda"), {180, 126, 102, 21}},
    }};
}

void paintInk(Canvas &canvas, const QPainterPath &path)
{
    const QRect area = canvas.pixelArea(path.boundingRect().adjusted(-1.0, -1.0, 1.0, 1.0));
    const Plane coverage = pathCoverage(path, area, canvas.scale());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPointF p = canvas.logicalPoint(area.x() + x, area.y() + y);
            // Ink soaks unevenly into the parchment.
            const float soak =
                0.86f + 0.14f * valueNoise(static_cast<float>(p.x()) * 0.7f, static_cast<float>(p.y()) * 0.7f, 503u);
            Rgb &pixel = canvas.at(area.x() + x, area.y() + y);
            pixel = mix(pixel, Ink, coverage.at(x, y) * soak);
        }
    }
}

// Where the ink goes once the caption's coin, if any, has taken its place.
QRectF inkBox(const Caption &caption)
{
    QRectF box = caption.box;
    if (!caption.coinLetter.isEmpty())
        box.setLeft(caption.box.left() + caption.box.height() + 2.0);
    return box;
}

// All captions share one letter size, the largest at which every one fits.
void paintCaption(Canvas &canvas, const Caption &caption, qreal letterScale)
{
    if (!caption.coinLetter.isEmpty()) {
        const qreal radius = caption.box.height() / 2.0;
        paintCoin(canvas, {{caption.box.left() + radius, caption.box.center().y()}, radius, caption.coinLetter},
                  Press::Resting);
    }
    paintInk(canvas, scaledInto(uncialText(caption.ink), letterScale, inkBox(caption), Qt::AlignLeft));
}

} // namespace

void writeHelpWindow(const AssetWriter &writer, int scale)
{
    qreal letterScale = std::numeric_limits<qreal>::max();
    for (const Caption &caption : captions())
        letterScale = std::min(letterScale, fittingScale(uncialText(caption.ink), inkBox(caption).size()));

    Canvas sheet = paintParchment(scale);
    for (const Caption &caption : captions())
        paintCaption(sheet, caption, letterScale);
    const Coin helpCoin{{231.0, 108.5}, 11.5, QStringLiteral("?")};
    paintCoin(sheet, helpCoin, Press::Resting);

    // Inset so the plate's shadow stays inside its own picture.
    const QRectF plate = QRectF(layout().backPlate).adjusted(5.0, 4.0, -7.0, -7.0);
    Canvas pushed = sheet;
    paintPlate(sheet, plate, QStringLiteral("volver"), Press::Resting);
    paintPlate(pushed, plate, QStringLiteral("volver"), Press::Pushed);

    writer.writePicture(QStringLiteral("ayuda"), sheet, layout().window);
    writer.writePicture(QStringLiteral("v"), sheet, layout().backPlate);
    writer.writePicture(QStringLiteral("vh"), pushed, layout().help.place(QStringLiteral("VH")));
}
