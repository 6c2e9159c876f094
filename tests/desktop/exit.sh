#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# S, with any button, ends the program at once with status 0.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

held=$SESSION_DIR/held.png
s_at_rest=$(pixels_hash "$SESSION_DIR/start.png" "${COIN_S[@]}")
pointer_to 268 170
xdotool mousedown 3
coin_is_down() { [[ $(pixels_hash "$1" "${COIN_S[@]}") != "$s_at_rest" ]]; }
wait_for_screen "the pushed-in exit coin" "$held" coin_is_down
kill -0 "$ORBELO_PID" || fail "the program ended at the press"
xdotool mouseup 3

status=0
wait_until "the program to end" sh -c "! kill -0 $ORBELO_PID"
wait "$ORBELO_PID" || status=$?
((status == 0)) || fail "exit status $status"
