#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# M pressed, dragged off the window and released there minimises it; after a
# restore it shows M at rest and the roll as it was.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

before=$SESSION_DIR/before.png held=$SESSION_DIR/held.png after=$SESSION_DIR/after.png
press_and_drag_off 150 150
wait_for_roll "$before"

m_at_rest=$(pixels_hash "$before" "${COIN_M[@]}")
pointer_to 268 30
xdotool mousedown 1
coin_is_down() { [[ $(pixels_hash "$1" "${COIN_M[@]}") != "$m_at_rest" ]]; }
wait_for_screen "the pushed-in minimise coin" "$held" coin_is_down
pointer_to -40 250
xdotool mouseup 1
wait_until "the window to be minimised" is_iconic "$ORBELO_WINDOW"
[[ $(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE) == *_NET_WM_STATE_HIDDEN* ]] || fail "not hidden by the desktop"

xdotool windowactivate "$ORBELO_WINDOW"
wait_until "the window to come back" is_viewable "$ORBELO_WINDOW"
same_as_before() { [[ $(pixels_hash "$1" 0 0 300 200) == $(pixels_hash "$before" 0 0 300 200) ]]; }
wait_for_screen "the window as it was, M at rest" "$after" same_as_before
