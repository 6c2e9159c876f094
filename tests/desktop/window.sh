#!/usr/bin/env bash
# The real program opens a 300 x 200 undecorated window titled "Orbelo",
# centred on the screen, with its icon and a taskbar entry.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

read -r x y width height < <(window_geometry "$ORBELO_WINDOW")
[[ "$width x $height" == "300 x 200" ]] || fail "window is $width x $height"
[[ "$x,$y" == "362,284" ]] || fail "window is at $x,$y, not centred"

wait_until "the window manager to manage the window" \
    has_property '=' -id "$ORBELO_WINDOW" _NET_FRAME_EXTENTS
extents=$(xprop -id "$ORBELO_WINDOW" _NET_FRAME_EXTENTS)
[[ $extents == *"= 0, 0, 0, 0" ]] || fail "the window has a frame: $extents"

title=$(xprop -id "$ORBELO_WINDOW" _NET_WM_NAME)
[[ $title == *'= "Orbelo"' ]] || fail "title: $title"

icon=$(xprop -id "$ORBELO_WINDOW" -notype 32c _NET_WM_ICON)
[[ $icon == "_NET_WM_ICON = 16, 16,"* ]] || fail "no 16 x 16 icon: ${icon:0:60}"

state=$(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* ]] || fail "the main window has no taskbar entry: $state"
