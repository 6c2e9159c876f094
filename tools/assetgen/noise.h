// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Smooth value noise in 0..1 with one lattice cell per unit.
float valueNoise(float x, float y, std::uint32_t seed);

// Octaves of value noise, each twice as fine and half as strong; 0..1.
float fbm(float x, float y, int octaves, std::uint32_t seed);
