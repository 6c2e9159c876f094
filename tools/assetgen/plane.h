// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

// A grid of floats: heights, masks and shadows, one value per pixel.
class Plane
{
public:
    Plane() = default;
    Plane(int width, int height, float fill = 0.0f);

    int width() const { return m_width; }
    int height() const { return m_height; }

    float &at(int x, int y) { return m_values[index(x, y)]; }
    float at(int x, int y) const { return m_values[index(x, y)]; }

    // Reads past the border repeat the edge, which suits blurs and slopes.
    float clampedAt(int x, int y) const;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_values;
};

Plane gaussianBlur(const Plane &source, float sigma);

// The plane moved by (dx, dy) pixels, edges repeated.
Plane shifted(const Plane &source, int dx, int dy);
