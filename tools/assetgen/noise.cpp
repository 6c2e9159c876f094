// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "noise.h"

#include <cmath>

namespace {

// Stateless hash of a lattice point, so noise can be sampled at any point in
// any order and still agree between the 1x and 2x pictures; plain integer
// arithmetic, so the pictures do not change with the standard library.
std::uint32_t hashLattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

float latticeValue(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return static_cast<float>(hashLattice(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

// Quintic fade keeps the slope continuous, so lit height fields show no creases
// along the lattice lines.
float fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float valueNoise(float x, float y, std::uint32_t seed)
{
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const auto cellX = static_cast<std::int32_t>(floorX);
    const auto cellY = static_cast<std::int32_t>(floorY);
    const float u = fade(x - floorX);
    const float v = fade(y - floorY);
    const float top = std::lerp(latticeValue(cellX, cellY, seed), latticeValue(cellX + 1, cellY, seed), u);
    const float bottom = std::lerp(latticeValue(cellX, cellY + 1, seed), latticeValue(cellX + 1, cellY + 1, seed), u);
    return std::lerp(top, bottom, v);
}

float fbm(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0.0f;
    float weight = 0.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + 7919u * static_cast<std::uint32_t>(octave));
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return sum / weight;
}
