// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runes.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <vector>

namespace {

using Stroke = std::vector<QPointF>;
using Rune = std::vector<Stroke>;

// Each rune in a box 0.6 wide and 1 tall, y downwards; a stroke is a polyline.
std::array<Rune, 24> futhark()
{
    return {{
        {{{0.1, 0}, {0.1, 1}}, {{0.1, 0.32}, {0.5, 0.05}}, {{0.1, 0.6}, {0.5, 0.33}}}, // fehu
        {{{0.1, 1}, {0.1, 0}, {0.5, 0.35}, {0.5, 1}}}, // uruz
        {{{0.1, 0}, {0.1, 1}}, {{0.1, 0.25}, {0.5, 0.5}, {0.1, 0.75}}}, // thurisaz
        {{{0.1, 0}, {0.1, 1}}, {{0.1, 0.0}, {0.5, 0.27}}, {{0.1, 0.3}, {0.5, 0.57}}}, // ansuz
        {{{0.1, 1}, {0.1, 0}, {0.5, 0.25}, {0.1, 0.5}, {0.5, 1}}}, // raidho
        {{{0.5, 0.15}, {0.1, 0.5}, {0.5, 0.85}}}, // kaunan
        {{{0.0, 0}, {0.6, 1}}, {{0.6, 0}, {0.0, 1}}}, // gebo
        {{{0.1, 1}, {0.1, 0}, {0.5, 0.25}, {0.1, 0.5}}}, // wunjo
        {{{0.05, 0}, {0.05, 1}}, {{0.55, 0}, {0.55, 1}}, {{0.05, 0.35}, {0.55, 0.6}}}, // hagalaz
        {{{0.3, 0}, {0.3, 1}}, {{0.05, 0.35}, {0.55, 0.6}}}, // naudiz
        {{{0.3, 0}, {0.3, 1}}}, // isaz
        {{{0.3, 0.05}, {0.05, 0.3}, {0.3, 0.55}}, {{0.3, 0.45}, {0.55, 0.7}, {0.3, 0.95}}}, // jera
        {{{0.55, 0.2}, {0.3, 0}, {0.3, 1}, {0.05, 0.8}}}, // eihwaz
        {{{0.55, 0}, {0.35, 0.2}, {0.1, 0}, {0.1, 1}, {0.35, 0.8}, {0.55, 1}}}, // perthro
        {{{0.3, 1}, {0.3, 0}}, {{0.05, 0.05}, {0.3, 0.4}, {0.55, 0.05}}}, // algiz
        {{{0.5, 0.0}, {0.1, 0.35}, {0.5, 0.65}, {0.1, 1.0}}}, // sowilo
        {{{0.3, 1}, {0.3, 0}}, {{0.02, 0.3}, {0.3, 0}, {0.58, 0.3}}}, // tiwaz
        {{{0.1, 0}, {0.1, 1}, {0.5, 0.75}, {0.1, 0.5}, {0.5, 0.25}, {0.1, 0}}}, // berkanan
        {{{0.05, 1}, {0.05, 0}, {0.3, 0.3}, {0.55, 0}, {0.55, 1}}}, // ehwaz
        {{{0.05, 1}, {0.05, 0}, {0.55, 0.45}}, {{0.55, 1}, {0.55, 0}, {0.05, 0.45}}}, // mannaz
        {{{0.1, 1}, {0.1, 0}, {0.5, 0.3}}}, // laguz
        {{{0.3, 0.2}, {0.55, 0.5}, {0.3, 0.8}, {0.05, 0.5}, {0.3, 0.2}}}, // ingwaz
        {{{0.05, 0}, {0.05, 1}, {0.55, 0}, {0.55, 1}, {0.05, 0}}}, // dagaz
        {{{0.05, 1}, {0.55, 0.33}, {0.3, 0}, {0.05, 0.33}, {0.55, 1}}}, // othala
    }};
}

} // namespace

QPainterPath futharkRing(QPointF centre, qreal radius, qreal runeHeight, qreal strokeWidth)
{
    const std::array<Rune, 24> runes = futhark();
    QPainterPath strokes;
    for (std::size_t i = 0; i < runes.size(); ++i) {
        QTransform place;
        place.translate(centre.x(), centre.y());
        place.rotate(360.0 * static_cast<qreal>(i) / static_cast<qreal>(runes.size()));
        place.translate(0.0, -radius);
        place.scale(runeHeight, runeHeight);
        place.translate(-0.3, -0.5);
        for (const Stroke &stroke : runes[i]) {
            QPainterPath line;
            line.moveTo(place.map(stroke.front()));
            for (std::size_t k = 1; k < stroke.size(); ++k)
                line.lineTo(place.map(stroke[k]));
            strokes.addPath(line);
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(strokes).simplified();
}
