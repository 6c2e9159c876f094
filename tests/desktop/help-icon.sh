#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The help window carries no icon. Some window managers (openbox) write a
# default icon of their own onto every window that has none; there the help
# window may carry that one, exactly as a bare probe window does, and no
# other.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

press_and_drag_off 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the window manager to manage the help window" is_managed "$help"

icon=$(xprop -id "$help" -notype 32c _NET_WM_ICON)
[[ $icon == *"not found"* ]] && exit 0

# What the window manager gives a window that brings no icon.
xmessage -name bare bare &
bare=$!
SESSION_PIDS+=("$bare")
wait_until "the bare probe window" sh -c 'xdotool search --classname "^bare$" | grep -q .'
probe=$(xdotool search --classname '^bare$' | head -n 1)
wait_until "the window manager to manage the probe" is_managed "$probe"
default=$(xprop -id "$probe" -notype 32c _NET_WM_ICON)
[[ ${icon#* = } == "${default#* = }" ]] || fail "the help window carries an icon: ${icon:0:60}"
