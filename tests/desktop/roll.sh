#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A press on the ball shows the flash; dragged off the window and released
# there, the ball comes back with a new number.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

start=$SESSION_DIR/start.png
held=$SESSION_DIR/held.png
after=$SESSION_DIR/after.png

numbers=(100 60 110 75)

ball_at_rest=$(mean_brightness "$start" "${BALL_METAL[@]}")

is_flash() { (($(mean_brightness "$1" "${BALL_METAL[@]}") > ball_at_rest + 40)); }
is_ball() { (($(mean_brightness "$1" "${BALL_METAL[@]}") < ball_at_rest + 15)); }
shows_new_number() { [[ $(pixels_hash "$1" "${numbers[@]}") != $(pixels_hash "$start" "${numbers[@]}") ]]; }

# A roll of 100 looks like the "100" shown at start; another roll tells.
for attempt in 1 2 3 4; do
    xdotool mousemove $((ORBELO_X + 150)) $((ORBELO_Y + 150)) mousedown 1
    wait_for_screen "the flash while the ball is held" "$held" is_flash
    xdotool mousemove $((ORBELO_X - 40)) $((ORBELO_Y + 250))
    xdotool mouseup 1
    wait_for_screen "the ball after the release outside the window" "$after" is_ball
    shows_new_number "$after" && exit 0
done
fail "the ball never showed a new number"
