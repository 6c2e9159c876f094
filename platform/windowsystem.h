#pragma once

namespace Runtime {

// Picks the window system before the application starts: X11 where it can be
// reached (XWayland included, where a skinned window can still be centred and
// kept off the taskbar), else Wayland. A platform the user set in
// QT_QPA_PLATFORM is left alone. Returns false, after a one-line message on
// stderr, when there is no screen to show a window on, where Qt itself would
// abort.
bool chooseWindowSystem();

} // namespace Runtime
