// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rollstate.h"

#include <QString>

class Ayuda;
class Orbelo;

// What the player sees on each window, checked after every event. At rest
// means no mouse button is held. Each check returns what is wrong, or an
// empty string.

QString mainWindowFault(Orbelo &window, const RollState &roll, bool atRest);
QString helpWindowFault(Ayuda &window, bool atRest);
