// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointer.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Size = 32;
constexpr QRgb Outline = 0xff000000;

// Vertices at 1x pixel centres; the first is the hot spot.
constexpr std::array<QPoint, 10> Arrow{
    {{0, 0}, {10, 10}, {6, 10}, {8, 14}, {8, 15}, {7, 16}, {6, 16}, {5, 15}, {3, 11}, {0, 14}}};
// Outline included: 7 x 7 around pixel (16, 16).
constexpr QRect Square{13, 13, 7, 7};

bool onSegment(QPoint a, QPoint b, QPoint p)
{
    const int cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    return cross == 0 && std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
           && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}

// Pixel centres inside the polygon or exactly on its edges, so the tip pixel
// itself belongs to the arrow.
bool insideArrow(QPoint p, int scale)
{
    bool inside = false;
    for (std::size_t i = 0, j = Arrow.size() - 1; i < Arrow.size(); j = i++) {
        const QPoint a = Arrow[i] * scale;
        const QPoint b = Arrow[j] * scale;
        if (onSegment(a, b, p))
            return true;
        if ((a.y() > p.y()) != (b.y() > p.y())) {
            const double crossX = a.x() + static_cast<double>(p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (p.x() < crossX)
                inside = !inside;
        }
    }
    return inside;
}

QRgb bronzeAt(int x, int y, int size)
{
    // Lit from the upper left like everything else.
    const double t = std::clamp(static_cast<double>(x + y) / size, 0.0, 1.0);
    const auto channel = [t](double light, double dark) {
        return static_cast<int>(std::lround(light + (dark - light) * t));
    };
    return qRgb(channel(236, 150), channel(178, 92), channel(96, 36));
}

} // namespace

QImage pointerImage(int scale)
{
    const int size = Size * scale;
    std::vector<bool> shape(static_cast<std::size_t>(size * size));
    const auto cell = [size](int x, int y) { return static_cast<std::size_t>(y * size + x); };
    const QRect square(Square.topLeft() * scale, Square.size() * scale);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            shape[cell(x, y)] = insideArrow({x, y}, scale) || square.contains(x, y);

    // The outline is the shape's rim, one 1x pixel thick: whatever is within
    // that many steps of the outside along a row or column.
    const auto nearOutside = [&](int x, int y) {
        for (int step = 1; step <= scale; ++step) {
            for (const QPoint d : {QPoint(step, 0), QPoint(-step, 0), QPoint(0, step), QPoint(0, -step)}) {
                const int nx = x + d.x();
                const int ny = y + d.y();
                if (nx < 0 || ny < 0 || nx >= size || ny >= size || !shape[cell(nx, ny)])
                    return true;
            }
        }
        return false;
    };

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (shape[cell(x, y)])
                image.setPixel(x, y, nearOutside(x, y) ? Outline : bronzeAt(x, y, size));
        }
    }
    return image;
}
