// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "splitmix64.h"

#include <QPoint>
#include <QRect>

// A part of a window, or of the screen around it, where the storm's pointer
// goes.
struct Place
{
    const char *name;
    QRect area;
    // A press here may end in a command that hides or minimises the window.
    bool movesWindows;
};

// Any control, the bare background or the outside of the main or the help
// window, each place as likely as any other.
const Place &pickPlace(bool onHelp, SplitMix64 &random);

QPoint pointIn(const Place &place, SplitMix64 &random);
