#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program opens a 300 x 200 undecorated window titled "Orbelo",
# centred on the screen's work area (the screen less the desktop's panels),
# with its icon and a taskbar entry.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

read -r x y width height < <(window_geometry "$ORBELO_WINDOW")
[[ "$width x $height" == "300 x 200" ]] || fail "window is $width x $height"
read -r area_x area_y area_width area_height < <(work_area)
centre="$((area_x + (area_width - 300) / 2)),$((area_y + (area_height - 200) / 2))"
[[ "$x,$y" == "$centre" ]] ||
    fail "window is at $x,$y, not centred on the work area $area_width x $area_height+$area_x+$area_y"

wait_until "the window manager to manage the window" is_managed "$ORBELO_WINDOW"
extents=$(xprop -id "$ORBELO_WINDOW" _NET_FRAME_EXTENTS)
[[ $extents != *' = '* || $extents == *"= 0, 0, 0, 0" ]] || fail "the window has a frame: $extents"
toplevel=$(toplevel_geometry "$ORBELO_WINDOW")
[[ $toplevel == "$x $y 300 200" ]] || fail "the window manager's frame around the window: $toplevel"

title=$(xprop -id "$ORBELO_WINDOW" _NET_WM_NAME)
[[ $title == *'= "Orbelo"' ]] || fail "title: $title"

icon=$(xprop -id "$ORBELO_WINDOW" -notype 32c _NET_WM_ICON)
[[ $icon == "_NET_WM_ICON = 16, 16,"* ]] || fail "no 16 x 16 icon: ${icon:0:60}"

state=$(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* ]] || fail "the main window has no taskbar entry: $state"
