// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The design lives on a 16 x 16 grid so that at 16 px its straight parts
// fall on pixel edges.
constexpr qreal Grid = 16.0;
constexpr int SmoothFrom = 48;
// Pale as the parchment, so the black star stands out on a dark panel.
const QColor RimColour(238, 230, 212);

struct Spike
{
    qreal tip; // distance of the tip from the centre
    qreal halfWidth; // half the blunt tip's width, so it survives at 16 px
};

// The star's outline alone, without its openings.
QPolygonF emblemOutline()
{
    // Eight long spikes, the straight ones 2 px wide at 16 px and the
    // diagonal ones a clean chain of pixels, with a short tooth between each
    // pair; the valleys between them are notched deep.
    constexpr qreal Pi = 3.14159265358979;
    constexpr qreal Valley = 4.3;
    constexpr std::array<Spike, 4> Cycle{{{8.0, 0.45}, {5.9, 0.2}, {7.9, 0.62}, {5.9, 0.2}}};
    constexpr int Spikes = 16;
    const QPointF centre(8.0, 8.0);
    QPolygonF outline;
    for (int i = 0; i < Spikes; ++i) {
        const Spike &spike = Cycle[static_cast<std::size_t>(i % 4)];
        const qreal angle = 2.0 * Pi * i / Spikes - Pi / 2.0;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-along.y(), along.x());
        const qreal valleyAngle = angle - Pi / Spikes;
        outline << centre + Valley * QPointF(std::cos(valleyAngle), std::sin(valleyAngle));
        outline << centre + spike.tip * along - spike.halfWidth * across;
        outline << centre + spike.tip * along + spike.halfWidth * across;
    }
    return outline;
}

// Four openings leave a cross standing in the middle.
QPainterPath emblemOpenings()
{
    QPainterPath openings;
    openings.addRect(5.0, 5.0, 2.0, 2.0);
    openings.addRect(9.0, 5.0, 2.0, 2.0);
    openings.addRect(5.0, 9.0, 2.0, 2.0);
    openings.addRect(9.0, 9.0, 2.0, 2.0);
    return openings;
}

QPainterPath emblemPath()
{
    QPainterPath path;
    path.addPolygon(emblemOutline());
    path.closeSubpath();
    path.addPath(emblemOpenings());
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Each pixel wholly opaque or wholly clear; an opaque one keeps its colour.
void hardenAlpha(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) >= 128 ? (pixel | 0xFF000000u) : qRgba(0, 0, 0, 0);
        }
    }
}

} // namespace

QImage emblemImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPainterPath path = emblemPath();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / Grid, size / Grid);
        painter.fillPath(path, Qt::black);
        if (size >= SmoothFrom) {
            // A faint bevel on the edges turned to the light.
            painter.setClipPath(path);
            const qreal width = 0.28;
            painter.fillPath(path.subtracted(path.translated(width, width)), QColor(58, 56, 54));
        }
    }
    if (size < SmoothFrom)
        hardenAlpha(image);
    return image;
}

namespace {

// Small sizes: the crisp black emblem at full size, every clear pixel beside
// or above or below it turned pale, except in the openings. A spike tip that touches the border
// has no room for a rim there.
QImage pixelRim(int size)
{
    QImage image = emblemImage(size);
    QImage openings(size, size, QImage::Format_ARGB32);
    openings.fill(Qt::transparent);
    {
        QPainter painter(&openings);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / Grid, size / Grid);
        painter.fillPath(emblemOpenings(), Qt::black);
    }
    const auto isBlack = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && qAlpha(image.pixel(x, y)) == 255
               && qRed(image.pixel(x, y)) == 0;
    };
    QImage rimmed = image;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (isBlack(x, y) || qAlpha(openings.pixel(x, y)) >= 128)
                continue;
            const bool touches = isBlack(x - 1, y) || isBlack(x + 1, y) || isBlack(x, y - 1) || isBlack(x, y + 1);
            if (touches)
                rimmed.setPixel(x, y, RimColour.rgb());
        }
    }
    return rimmed;
}

// Larger sizes: the emblem drawn a little smaller, inside an antialiased rim
// about a pixel per 32 of the icon wide.
QImage drawnRim(int size)
{
    const qreal rim = std::max(1.0, std::round(size / 32.0 * 2.0) / 2.0);
    const qreal scale = (size - 2.0 * rim) / Grid;

    QPainterPath outline;
    outline.addPolygon(emblemOutline());
    outline.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * rim / scale);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath halo = stroker.createStroke(outline).united(outline).subtracted(emblemOpenings());

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rim, rim);
    painter.scale(scale, scale);
    painter.fillPath(halo, RimColour);
    const QPainterPath path = emblemPath();
    painter.fillPath(path, Qt::black);
    // The same faint bevel as the plain emblem's.
    painter.setClipPath(path);
    const qreal width = 0.28;
    painter.fillPath(path.subtracted(path.translated(width, width)), QColor(58, 56, 54));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage rimmedEmblemImage(int size)
{
    return size < SmoothFrom ? pixelRim(size) : drawnRim(size);
}
