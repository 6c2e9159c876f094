#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A window minimised with M and restored by the desktop (_NET_ACTIVE_WINDOW,
# as a taskbar does) then goes to the help window and back: F shows the help
# window normal, V brings the main window back shown and normal in its place,
# and M still minimises it. Twice, so a second round starts from a window
# the program has hidden and shown again.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

for round in 1 2; do
    drag_off M
    main_is_minimised
    restore_from_desktop "$ORBELO_WINDOW"
    # A desktop that animates a restore (mutter) takes no press until it is
    # done: the window as it stood.
    wait_for_screen "the restored window as it was (round $round)" "$SHOT" same_as "$START_SHOT" WINDOW

    open_help
    back_from_help
    wait_for_screen "the main window as it was (round $round)" "$SHOT" same_as "$START_SHOT" WINDOW
done
drag_off M
main_is_minimised
