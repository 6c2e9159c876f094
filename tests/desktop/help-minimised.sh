#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop minimises the help window, which has no taskbar entry of its
# own: the main window takes its place minimised, with its taskbar entry, so
# the program is never left with nothing to bring back. Restored by the
# desktop (_NET_ACTIVE_WINDOW) it shows normal with the roll as it was, and
# F shows the help window normal again.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

roll
open_help

# Some desktops (mutter) offer no minimise for a window without a taskbar
# entry; there the player cannot get here, and nothing is left to test.
wait_until "the desktop to manage the help window" is_managed "$HELP_WINDOW"
if has_property '_NET_WM_ALLOWED_ACTIONS(ATOM) =' -id "$HELP_WINDOW" _NET_WM_ALLOWED_ACTIONS &&
    ! has_property _NET_WM_ACTION_MINIMIZE -id "$HELP_WINDOW" _NET_WM_ALLOWED_ACTIONS; then
    skip "the desktop offers no minimise for the help window"
fi

minimise_from_desktop "$HELP_WINDOW"
main_is_minimised
has_taskbar_entry "$ORBELO_WINDOW" || fail "the minimised main window has no taskbar entry"
withdrawn() { ! is_managed "$HELP_WINDOW"; }
wait_until "the help window to be withdrawn" withdrawn

restore_from_desktop "$ORBELO_WINDOW"
has_property 'window state: Normal' -id "$ORBELO_WINDOW" WM_STATE || fail "the main window is not normal"
wait_until "the main window back in its place" is_at "$ORBELO_WINDOW" "$ORBELO_X" "$ORBELO_Y"
wait_for_screen "the main window as it was" "$SHOT" same_as "$ROLLED_SHOT" WINDOW

open_help
