#pragma once

#include "plane.h"

#include <QPainterPath>
#include <QRect>

// Antialiased coverage (0..1) of a path given in logical coordinates, over an
// area of canvas pixels.
Plane pathCoverage(const QPainterPath& logicalPath, const QRect& pixelArea, int scale);
