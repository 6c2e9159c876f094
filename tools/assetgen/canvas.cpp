// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int logicalWidth, int logicalHeight, int scale)
    : m_scale(scale)
    , m_width(logicalWidth * scale)
    , m_height(logicalHeight * scale)
    , m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height))
{
}

QPointF Canvas::logicalPoint(int x, int y) const
{
    return {(x + 0.5) / m_scale, (y + 0.5) / m_scale};
}

QRect Canvas::pixelArea(const QRectF &logical) const
{
    const int left = std::max(0, static_cast<int>(std::floor(logical.left() * m_scale)));
    const int top = std::max(0, static_cast<int>(std::floor(logical.top() * m_scale)));
    const int right = std::min(m_width, static_cast<int>(std::ceil(logical.right() * m_scale)));
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(logical.bottom() * m_scale)));
    return QRect(left, top, right - left, bottom - top);
}

QImage Canvas::toImage(const QRect &logicalCrop) const
{
    const QRect crop(logicalCrop.topLeft() * m_scale, logicalCrop.size() * m_scale);
    QImage image(crop.size(), QImage::Format_RGB32);
    auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < crop.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < crop.width(); ++x) {
            const Rgb colour = at(crop.x() + x, crop.y() + y);
            line[x] = qRgb(channel(colour.r), channel(colour.g), channel(colour.b));
        }
    }
    return image;
}
