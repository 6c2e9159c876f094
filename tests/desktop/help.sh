#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# F opens the help window in the main window's place, with no taskbar entry;
# V, pressed with the right button and released off the window, brings the
# main window back with the roll as it was. The desktop's close on the help
# window, by its key (Alt+F4) or from a pager, does the same.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

rolled=$SESSION_DIR/rolled.png shot=$SESSION_DIR/shot.png
press_and_drag_off 150 150
wait_for_roll "$rolled"

open_help() {
    press_and_drag_off 30 170
    wait_until "the help window" find_window Ayuda
    HELP_WINDOW=$(find_window Ayuda)
    wait_until "the help window to be viewable" is_viewable "$HELP_WINDOW"
    wait_until "the main window to be unmapped" is_unmapped "$ORBELO_WINDOW"
    read -r x y width height < <(window_geometry "$HELP_WINDOW")
    [[ "$x,$y $width x $height" == "$ORBELO_X,$ORBELO_Y 300 x 200" ]] ||
        fail "help window at $x,$y, $width x $height"
    [[ $(xprop -id "$HELP_WINDOW" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
        fail "the help window has a taskbar entry"
    [[ $(xprop -id "$HELP_WINDOW" _NET_WM_NAME) == *'= "Ayuda"' ]] || fail "help window title"
}

# main_is_back HOW: after the help window was left by HOW.
main_is_back() {
    wait_until "the main window to come back ($1)" is_viewable "$ORBELO_WINDOW"
    wait_until "the help window to be unmapped ($1)" is_unmapped "$HELP_WINDOW"
    same_as_rolled() { [[ $(pixels_hash "$1" 0 0 300 200) == $(pixels_hash "$rolled" 0 0 300 200) ]]; }
    wait_for_screen "the main window as it was, at $ORBELO_X,$ORBELO_Y ($1)" "$shot" same_as_rolled
}

open_help
press_and_drag_off 150 180 3
main_is_back V
first_help=$HELP_WINDOW

for how in "${CLOSE_WAYS[@]}"; do
    desktop_can_close "$how" || continue
    open_help
    [[ $HELP_WINDOW == "$first_help" ]] || fail "a second help window was made"
    close_from_desktop "$how" "$HELP_WINDOW"
    main_is_back "the desktop's close, $how"
    kill -0 "$ORBELO_PID" || fail "the program ended after the desktop's close ($how) on the help window"
done
