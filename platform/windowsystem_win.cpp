// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsystem.h"

// Windows has one window system, always with a screen, and Qt's plugin for
// it travels beside the program: nothing to choose or to check.
bool chooseWindowSystem()
{
    return true;
}
