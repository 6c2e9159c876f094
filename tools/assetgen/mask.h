// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plane.h"

#include <QPainterPath>
#include <QRect>

// Antialiased coverage (0..1) of a path given in logical coordinates, over an
// area of canvas pixels.
Plane pathCoverage(const QPainterPath &logicalPath, const QRect &pixelArea, int scale);
