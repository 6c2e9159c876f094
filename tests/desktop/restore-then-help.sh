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
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

skin=$SESSION_DIR/skin.png shot=$SESSION_DIR/shot.png
wait_for_skin "$skin"
# The window as it stood; a desktop that animates a restore (mutter) takes
# no press until it is done.
as_it_was() { [[ $(pixels_hash "$1" 0 0 300 200) == $(pixels_hash "$skin" 0 0 300 200) ]]; }

shows_normal() {
    local window=$1 what=$2
    wait_until "the $what to be shown" is_shown_or_minimised "$window"
    is_viewable "$window" || fail "the $what came back minimised"
}

minimise() {
    press_and_drag_off 268 30
    wait_until "the main window to be minimised" is_iconic "$ORBELO_WINDOW"
}

for round in 1 2; do
    minimise
    xdotool windowactivate "$ORBELO_WINDOW"
    wait_until "the main window to be restored" is_viewable "$ORBELO_WINDOW"
    wait_for_screen "the restored window as it was" "$shot" as_it_was

    press_and_drag_off 30 170
    wait_until "the help window" find_window Ayuda
    help=$(find_window Ayuda)
    shows_normal "$help" "help window"
    wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

    press_and_drag_off 150 180
    wait_until "the help window to be hidden" is_unmapped "$help"
    shows_normal "$ORBELO_WINDOW" "main window (round $round)"
    wait_until "the main window back in its place" is_at "$ORBELO_WINDOW" "$ORBELO_X" "$ORBELO_Y"
    wait_for_screen "the main window as it was" "$shot" as_it_was
done
minimise
