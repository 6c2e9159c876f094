#pragma once

#include <QPointF>
#include <QRect>

// Where the pictures sit in the 300 x 200 windows, in logical pixels.
namespace layout {

inline constexpr QRect kWindow{0, 0, 300, 200};
inline constexpr QRect kBallPicture{60, 10, 180, 180};
inline constexpr QPointF kBallCentre{150.0, 100.0};
inline constexpr QRect kBackPlate{50, 158, 200, 42};

} // namespace layout
