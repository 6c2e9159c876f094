// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plane.h"

#include <algorithm>
#include <cmath>

Plane::Plane(int width, int height, float fill)
    : m_width(width)
    , m_height(height)
    , m_values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

float Plane::clampedAt(int x, int y) const
{
    return at(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
}

Plane gaussianBlur(const Plane &source, float sigma)
{
    if (sigma <= 0.0f)
        return source;

    const int radius = static_cast<int>(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    float total = 0.0f;
    for (int i = -radius; i <= radius; ++i) {
        const float weight = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        kernel[static_cast<std::size_t>(i + radius)] = weight;
        total += weight;
    }
    for (float &weight : kernel)
        weight /= total;

    Plane across(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                sum += kernel[static_cast<std::size_t>(i + radius)] * source.clampedAt(x + i, y);
            across.at(x, y) = sum;
        }
    }
    Plane result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                sum += kernel[static_cast<std::size_t>(i + radius)] * across.clampedAt(x, y + i);
            result.at(x, y) = sum;
        }
    }
    return result;
}

Plane shifted(const Plane &source, int dx, int dy)
{
    Plane result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            result.at(x, y) = source.clampedAt(x - dx, y - dy);
    return result;
}
