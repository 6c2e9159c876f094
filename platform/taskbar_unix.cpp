// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "taskbar.h"

#include "xcbsession.h"

#include <array>

// Qt 6.4 sets no taskbar hint of its own on X11 (not even for a frameless
// Qt::Tool window), so the EWMH state goes on the native window before it is
// mapped; Qt keeps state atoms it does not manage when it maps the window.
void keepOffTaskbar(QWidget *window)
{
    // Other platforms, offscreen among them, have no taskbar to keep off.
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return;
    const std::array<xcb_atom_t, 2> states{xcbAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           xcbAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcbWindow(window), xcbAtom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(connection);
}
