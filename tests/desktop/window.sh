#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program opens a 300 x 200 undecorated window titled "Orbelo",
# centred on the screen's work area (the screen less the desktop's panels),
# with its icon and a taskbar entry.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

check_size_and_place

wait_until "the window manager to manage the window" has_wm_state "$ORBELO_WINDOW"
extents=$(xprop -id "$ORBELO_WINDOW" _NET_FRAME_EXTENTS)
[[ $extents != *' = '* || $extents == *"= 0, 0, 0, 0" ]] || fail "the window has a frame: $extents"
toplevel=$(toplevel_geometry "$ORBELO_WINDOW")
[[ $toplevel == "$ORBELO_X $ORBELO_Y 300 200" ]] || fail "the window manager's frame around the window: $toplevel"

title=$(xprop -id "$ORBELO_WINDOW" _NET_WM_NAME)
[[ $title == *'= "Orbelo"' ]] || fail "title: $title"

# The icon: the 16 px emblem drawn for it, and larger ones for panels that
# want them. Pixels are compared as ARGB numbers, a transparent one as 0
# whatever colour it hides.
icon=$(xprop -id "$ORBELO_WINDOW" -notype 32c _NET_WM_ICON)
sizes=$(awk -F' = ' '{
    n = split($2, v, ", ")
    for (i = 1; i + 1 <= n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1]
}' <<<"$icon" | sort -n | tr '\n' ' ')
[[ $sizes == "16x16 32x32 48x48 64x64 " ]] || fail "icon sizes: ${sizes:-none} (${icon:0:60})"
emblem=$(awk -F' = ' '{
    n = split($2, v, ", ")
    for (i = 1; i + 1 <= n; i += 2 + v[i] * v[i + 1])
        if (v[i] == 16 && v[i + 1] == 16)
            for (k = 0; k < 256; k++) printf "%.0f\n", v[i + 2 + k] < 16777216 ? 0 : v[i + 2 + k]
}' <<<"$icon")
drawn=$(convert "$ASSETS/icono.png" -depth 8 txt:- | awk -F'[(),]' 'NR > 1 {
    printf "%.0f\n", $6 == 0 ? 0 : $6 * 16777216 + $3 * 65536 + $4 * 256 + $5
}')
[[ $emblem == "$drawn" ]] || fail "the 16 x 16 icon is not the emblem of assets/icono.png"

state=$(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* ]] || fail "the main window has no taskbar entry: $state"
