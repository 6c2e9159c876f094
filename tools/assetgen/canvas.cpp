// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int logicalWidth, int logicalHeight, int scale)
    : scale_(scale)
    , width_(logicalWidth * scale)
    , height_(logicalHeight * scale)
    , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
{
}

QPointF Canvas::logicalPoint(int x, int y) const
{
    return {(x + 0.5) / scale_, (y + 0.5) / scale_};
}

QRect Canvas::pixelArea(const QRectF& logical) const
{
    const int left = std::max(0, static_cast<int>(std::floor(logical.left() * scale_)));
    const int top = std::max(0, static_cast<int>(std::floor(logical.top() * scale_)));
    const int right = std::min(width_, static_cast<int>(std::ceil(logical.right() * scale_)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(logical.bottom() * scale_)));
    return QRect(left, top, right - left, bottom - top);
}

QImage Canvas::toImage(const QRect& logicalCrop) const
{
    const QRect crop(logicalCrop.topLeft() * scale_, logicalCrop.size() * scale_);
    QImage image(crop.size(), QImage::Format_RGB32);
    auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < crop.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < crop.width(); ++x) {
            const Rgb colour = at(crop.x() + x, crop.y() + y);
            line[x] = qRgb(channel(colour.r), channel(colour.g), channel(colour.b));
        }
    }
    return image;
}
