// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

// Where the window tests press, in window coordinates: each point well inside
// its control, clear of every control stacked over it, so that a test names
// the control it means and the places are written once.

// The main window.
inline constexpr QPoint OnBall{110, 150}; // the ball's metal, clear of the numbers
inline constexpr QPoint OnTotal{153, 97};
inline constexpr QPoint OnMarker{30, 30}; // the closed or the open marker
inline constexpr QPoint OnM{268, 30};
inline constexpr QPoint OnS{268, 170};
inline constexpr QPoint OnF{30, 170};
// The M and S coins where their pictures cover the ball's.
inline constexpr QPoint OnMOverTheBall{237, 30};
inline constexpr QPoint OnSOverTheBall{237, 160};
inline constexpr QPoint OnBackground{5, 100};

// The help window: "volver", which in the main window lies on the ball.
inline constexpr QPoint OnV{150, 180};
