// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

class QWidget;

// The program's own connection to the X server, for the few window hints Qt
// leaves out; null on any other platform (offscreen among them).
xcb_connection_t *xcbConnection();

xcb_atom_t xcbAtom(xcb_connection_t *connection, const char *name);

// The top-level window's X window, created if it is not yet.
xcb_window_t xcbWindow(QWidget *window);
