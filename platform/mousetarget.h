// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a control does with the mouse. The dispatch hands a target every
// press and every release of a press it took, whichever button, wherever
// the pointer then is; cancel() stands in for a release that will never
// come because the desktop took the mouse away.
class MouseTarget
{
public:
    virtual ~MouseTarget() = default;

    virtual void press() = 0;
    virtual void release() = 0;
    virtual void cancel() = 0;
};
