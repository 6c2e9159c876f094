// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "colour.h"

// The ground shared by the main and help windows: warm, grainy, darker towards
// the window's edges. Sampled in logical coordinates so 1x and 2x agree.
Rgb parchmentAt(float x, float y);

Canvas paintParchment(int scale);
