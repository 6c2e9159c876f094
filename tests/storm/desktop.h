// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What a window manager does to the program's windows, told to Qt the way
// the X11 platform plugin tells it, in the order it tells it under openbox:
// the window's state as the desktop's property says, the window mapped
// again (exposed), and which window has the focus. The offscreen platform
// does none of this by itself: a window it minimises stays active, and only
// a call into the program would bring it back. (It also keeps every shown
// window exposed, whatever it is told, so an unmapping is not told.)
namespace Desktop {

// The player minimises the window from the desktop (its taskbar entry, a
// key): the desktop marks it iconic and moves the focus away.
void minimise(QWidget &window);
// The desktop's part once the program has minimised the window itself: it
// moves the focus away.
void takeOffScreen(QWidget &window);
// The player brings the window back from the taskbar (_NET_ACTIVE_WINDOW):
// the desktop marks it normal, maps it and gives it the focus.
void restore(QWidget &window);
// The desktop's close (Alt+F4, the taskbar's close).
void close(QWidget &window);
// Another program's window takes the focus.
void focusElsewhere();
// A click on a window without the focus gives it the focus, after the press.
void focusClicked(QWidget &window);

} // namespace Desktop
