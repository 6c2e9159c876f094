// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rollstate.h"

#include <QString>

// The open-ended hundred-sided die's rules, one change of the roll at a time.
// Each check returns what is wrong, or an empty string.

QString describe(const RollState &roll);

// Holds at every moment.
QString rollFault(const RollState &roll);
// The change one press makes when the die shows face.
QString pressFault(const RollState &before, const RollState &after, int face);
// The change one release makes, or no change at all.
QString releaseFault(const RollState &before, const RollState &after);
// Holds whenever no press is held: a fresh high roll has opened at its release.
QString restingRollFault(const RollState &roll);
