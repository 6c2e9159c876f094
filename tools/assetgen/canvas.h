// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cstddef>
#include <vector>

// A window-sized picture drawn at 1x or 2x. Everything is designed in logical
// pixels; pixel (px, py) covers the logical square starting at (px, py) / scale.
class Canvas
{
public:
    Canvas(int logicalWidth, int logicalHeight, int scale);

    int scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    Rgb &at(int x, int y) { return m_pixels[index(x, y)]; }
    Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }

    // Logical position of a pixel's centre.
    QPointF logicalPoint(int x, int y) const;

    // The pixels that touch a logical rectangle, clipped to the canvas.
    QRect pixelArea(const QRectF &logical) const;

    // A logical rectangle of the canvas as a 24-bit image.
    QImage toImage(const QRect &logicalCrop) const;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_scale;
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
