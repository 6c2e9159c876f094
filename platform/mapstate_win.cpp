// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapstate.h"

#include <QWidget>

#include <windows.h>

// Qt shows the native window in the state Qt holds for it at every showing;
// Windows keeps no initial state of its own to correct.
void setInitialMapState(QWidget *) {}

bool deactivationMayHideWindow()
{
    return true;
}

// A window Windows shows is drawn at once, from the first paint on.
bool exposureFollowsFrames()
{
    return false;
}

// Windows draws a shown window's frame with the window itself, so visible and
// not minimised is what the player sees.
bool isViewable(QWidget *window)
{
    const WId id = window->internalWinId();
    if (!id)
        return false;
    const auto handle = reinterpret_cast<HWND>(id);
    return IsWindowVisible(handle) && !IsIconic(handle);
}
