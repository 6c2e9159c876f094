#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A quick double click on "volver" where the plate lies over the main
# window's exit coin: the first click brings the main window back in the
# same place, and the second, landing on S, belongs to the double click
# begun on the help window, so it does nothing. The program keeps running.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

start=$SESSION_DIR/skin.png shot=$SESSION_DIR/shot.png
wait_for_skin "$start"

press_and_drag_off 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

# On the plate and on S alike; well inside the desktop's double-click time
# (400 ms unless a desktop says otherwise), and long enough for the main
# window to be back under the pointer by the second press.
pointer_to 240 185
xdotool click --repeat 2 --delay 150 1
wait_until "the main window to come back" or_ended is_viewable "$ORBELO_WINDOW"

# Events are handled in order: once a press on the ball shows the flash, the
# double click is over.
ball_at_rest=$(mean_brightness "$start" "${BALL_METAL[@]}")
is_flash() { (($(mean_brightness "$1" "${BALL_METAL[@]}") > ball_at_rest + 40)); }
pointer_to 150 150
xdotool mousedown 1
wait_for_screen "the flash" "$shot" or_ended is_flash
alive || fail "the second click of the double click ended the program"
xdotool mouseup 1
