// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "holdmodel.h"
#include "rollstate.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The storm's own record of the two forms, orbelo.ui and ayuda.ui: every
// control's place, its stacking and whether it shows with every button up.
// It answers which control a first press reaches, so a dispatch that picks
// the wrong one of two stacked controls disagrees with it.
namespace FormLayout {

// Both windows' size: they share one parchment.
inline constexpr QSize WindowSize{300, 200};

// Where the form places a control, in window coordinates.
QRect mainPlace(const char *control);
QRect helpPlace(const char *control);

// The control of the main window at rest under point, given the roll it
// shows; window is read only for the size its numbers' text gives them.
HoldModel::Target mainTargetAt(const QWidget &window, QPoint point, const RollState &roll);
HoldModel::Target helpTargetAt(QPoint point);

} // namespace FormLayout
