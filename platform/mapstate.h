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
// On Wayland no window counts by itself (see exposureFollowsFrames). Where
// no window system tells (offscreen), a shown window counts.
bool isViewable(QWidget *window);

// Whether Qt's exposure of a window follows the compositor's frames
// (Wayland) rather than the window's place on the screen. Qt calls a window
// exposed once the compositor has configured it, before its first frame is
// on the screen, and unexposed whenever the compositor is slow to ask for
// the next frame, though it still shows the window. The compositor says a
// frame is presented through the frame callback, which reaches the window
// as the UpdateRequest that QWindow::requestUpdate() asks for.
bool exposureFollowsFrames();

// Whether losing the activation may be all the program hears of its window
// taken off the screen mid-press. Under wine, an X desktop hiding the window
// reaches a Windows program as a deactivation alone; Windows itself keeps a
// press's capture through a focus change, but Orbelo for Windows cannot tell
// the two apart. On X11 and Wayland the program hears of the hiding itself.
bool deactivationMayHideWindow();
