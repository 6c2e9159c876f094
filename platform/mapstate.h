// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells the desktop to map the top-level window minimised exactly when Qt
// shows it minimised. Call before every showing.
//
// The desktop maps a window in the initial state of its WM_HINTS. Qt writes
// that state when the program minimises the window, and never again when the
// desktop restores it, so a window once minimised with M, restored from the
// taskbar and later hidden would come back minimised at its next showing.
void setInitialMapState(QWidget *window);

// Whether the desktop shows the top-level window: on X11, mapped and
// viewable, its frame included; Qt calls a window exposed as soon as the
// window itself is mapped, before a reparenting desktop maps its frame.
// Where no window system tells (offscreen, Wayland), a shown window counts.
bool isViewable(QWidget *window);
