// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Picks the window system before the application starts: X11 where it can be
// reached (XWayland included, where a skinned window can still be centred and
// kept off the taskbar), else Wayland. A platform the user set in
// QT_QPA_PLATFORM is kept, but checked the same way. Returns false, after a
// one-line message on stderr, where Qt itself would abort or show a window it
// cannot paint: no screen to reach, a screen without true colour, a missing
// platform plugin.
bool chooseWindowSystem();
