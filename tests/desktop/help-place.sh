#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A panel takes the top of the screen after start (the desktop's work area
# shrinks): the help window still opens exactly where the main window
# stands, and the main window comes back where it was.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

# What a desktop announces when a 40-pixel panel appears at the top: the
# work area the program centres its windows on.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,40,1024,728
wait_until "the new work area" has_property '= 0, 40, 1024, 728' -root _NET_WORKAREA

press_and_drag_off 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the help window in the main window's place" is_at "$help" "$ORBELO_X" "$ORBELO_Y"

press_and_drag_off 150 180
wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
wait_until "the main window back in its place" is_at "$ORBELO_WINDOW" "$ORBELO_X" "$ORBELO_Y"
