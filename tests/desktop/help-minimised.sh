#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop minimises the help window, which has no taskbar entry of its
# own: the main window takes its place minimised, with its taskbar entry, so
# the program is never left with nothing to bring back. Restored by the
# desktop (_NET_ACTIVE_WINDOW) it shows normal with the roll as it was, and
# F shows the help window normal again.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

rolled=$SESSION_DIR/rolled.png shot=$SESSION_DIR/shot.png
press_and_drag_off 150 150
wait_for_roll "$rolled"

press_and_drag_off 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

# Some desktops (mutter) offer no minimise for a window without a taskbar
# entry; there the player cannot get here, and nothing is left to test.
wait_until "the desktop to manage the help window" is_managed "$help"
if has_property '_NET_WM_ALLOWED_ACTIONS(ATOM) =' -id "$help" _NET_WM_ALLOWED_ACTIONS &&
    ! has_property _NET_WM_ACTION_MINIMIZE -id "$help" _NET_WM_ALLOWED_ACTIONS; then
    echo "SKIP ($ORBELO_WM): the desktop offers no minimise for the help window" >&2
    exit 77
fi

xdotool windowminimize "$help"
either_iconic() { is_iconic "$help" || is_iconic "$ORBELO_WINDOW"; }
wait_until "the desktop to minimise a window" either_iconic
wait_until "the main window to be minimised" is_iconic "$ORBELO_WINDOW"
state=$(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* ]] || fail "the minimised main window has no taskbar entry: $state"
is_managed "$ORBELO_WINDOW" || fail "the desktop does not list the main window"
withdrawn() { ! is_managed "$help"; }
wait_until "the help window to be withdrawn" withdrawn

xdotool windowactivate "$ORBELO_WINDOW"
wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
has_property 'window state: Normal' -id "$ORBELO_WINDOW" WM_STATE || fail "the main window is not normal"
wait_until "the main window back in its place" is_at "$ORBELO_WINDOW" "$ORBELO_X" "$ORBELO_Y"
same_as_rolled() { [[ $(pixels_hash "$1" 0 0 300 200) == $(pixels_hash "$rolled" 0 0 300 200) ]]; }
wait_for_screen "the main window as it was" "$shot" same_as_rolled

press_and_drag_off 30 170
wait_until "the help window to be shown" is_shown_or_minimised "$help"
is_viewable "$help" || fail "the help window came back minimised"
