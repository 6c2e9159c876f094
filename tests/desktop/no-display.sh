#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Where no window can be shown (no screen to reach, whether the program picks
# the window system or the user names it; a screen without true colour, on
# which the window would stay black; a window system Qt has no plugin for),
# the program says so in one line and ends with status 1 instead of aborting.
set -euo pipefail

# An 8-bit, colour-mapped X server of the test's own.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 640x480x8 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r -t 30 number <&"$displayfd" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
eight_bit=":$number"

# case | environment (on top of none of DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM)
cases=(
    "no screen at all|"
    "X server that is not there|DISPLAY=:4242"
    "X named by the user, not there|QT_QPA_PLATFORM=xcb DISPLAY=:4242"
    "X in a list named by the user, not there|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:4242"
    "8-bit colour-mapped screen|DISPLAY=$eight_bit"
    "8-bit screen named by the user|QT_QPA_PLATFORM=xcb DISPLAY=$eight_bit"
    "Wayland compositor that is not there|WAYLAND_DISPLAY=orbelo-none XDG_RUNTIME_DIR=/tmp"
    "Wayland named by the user, not there|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=orbelo-none XDG_RUNTIME_DIR=/tmp"
    "window system no plugin provides|QT_QPA_PLATFORM=bogus DISPLAY=$eight_bit"
    "list of window systems no plugin provides|QT_QPA_PLATFORM=bogus;foo:option"
    "X with a stray comma|QT_QPA_PLATFORM=xcb,foo DISPLAY=$eight_bit"
)
for case in "${cases[@]}"; do
    name=${case%%|*}
    read -r -a environment <<<"${case#*|}"
    status=0
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "${environment[@]}" "$1" 2>&1 >/dev/null) ||
        status=$?
    ((status == 1)) || { echo "FAIL: $name: status $status: $err" >&2; exit 1; }
    [[ $(wc -l <<<"$err") == 1 && $err == "orbelo: "* ]] || { echo "FAIL: $name: $err" >&2; exit 1; }
done
