#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A window minimised with M and restored by the desktop (_NET_ACTIVE_WINDOW,
# as a taskbar does) then goes to the help window and back: F shows the help
# window normal, V brings the main window back shown and normal in its place,
# and M still minimises it. Twice, so a second round starts from a window
# the program has hidden and shown again.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

# The desktop has taken the window in, normal or minimised.
is_managed() {
    has_property 'window state: Normal' -id "$1" WM_STATE || is_iconic "$1"
}

shows_normal() {
    local window=$1 what=$2
    wait_until "the desktop to take the $what in" is_managed "$window"
    is_iconic "$window" && fail "the $what came back minimised"
    wait_until "the $what to be viewable" is_viewable "$window"
}

minimise() {
    press_and_drag_off 268 30
    wait_until "the main window to be minimised" is_iconic "$ORBELO_WINDOW"
}

for round in 1 2; do
    minimise
    xdotool windowactivate "$ORBELO_WINDOW"
    shows_normal "$ORBELO_WINDOW" "restored main window"

    press_and_drag_off 30 170
    wait_until "the help window" find_window Ayuda
    help=$(find_window Ayuda)
    shows_normal "$help" "help window"
    wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

    press_and_drag_off 150 180
    wait_until "the help window to be hidden" is_unmapped "$help"
    shows_normal "$ORBELO_WINDOW" "main window (round $round)"
    read -r x y _ _ < <(window_geometry "$ORBELO_WINDOW")
    [[ "$x,$y" == "$ORBELO_X,$ORBELO_Y" ]] || fail "the main window came back at $x,$y"
    wait_for_screen "the main window's skin" "$SESSION_DIR/back.png" is_painted
done
minimise
