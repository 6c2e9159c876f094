#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A quick burst of clicks on "volver" where the plate lies over the main
# window's exit coin: the first click brings the main window back in the
# same place, and the further presses, landing on S, belong to the burst
# begun on the help window, so they do nothing, whatever their button: a
# double click, a triple click, and a double click made with two buttons.
# The program keeps running, and the main window takes the next press.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

start=$SESSION_DIR/skin.png shot=$SESSION_DIR/shot.png
wait_for_skin "$start"

# Well inside the desktop's double-click time (400 ms unless a desktop says
# otherwise) between presses, and long enough for the main window to be
# back under the pointer by the second press.
bursts=(
    "double click|click --repeat 2 --delay 150 1"
    "triple click|click --repeat 3 --delay 150 1"
    "double click with buttons 1 and 3|click 1 sleep 0.15 click 3"
)
for burst in "${bursts[@]}"; do
    name=${burst%%|*}
    read -r -a clicks <<<"${burst#*|}"
    press_and_drag_off 30 170
    wait_until "the help window" find_window Ayuda
    help=$(find_window Ayuda)
    wait_until "the help window to be viewable" is_viewable "$help"
    wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

    pointer_to 240 185
    xdotool "${clicks[@]}"
    wait_until "the main window to come back" or_ended is_viewable "$ORBELO_WINDOW"

    # Events are handled in order: once a press on the ball shows the
    # flash, the burst is over.
    pointer_to 150 150
    xdotool mousedown 1
    wait_for_screen "the flash" "$shot" or_ended ball_flashes
    alive || fail "the $name on volver ended the program"
    xdotool mouseup 1
    wait_for_roll "$shot"
done
