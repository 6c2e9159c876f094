#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The help window carries no icon. Some window managers (openbox) write a
# default icon of their own onto every window that has none; there the help
# window may carry that one, exactly as a bare probe window does, and no
# other.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

open_help
wait_until "the window manager to manage the help window" is_managed "$HELP_WINDOW"
icon=$(xprop -id "$HELP_WINDOW" -notype 32c _NET_WM_ICON)
if [[ $icon != *"not found"* ]]; then
    # What the window manager gives a window that brings no icon.
    open_other_window bare bare
    wait_until "the window manager to manage the probe" is_managed "$OTHER_WINDOW"
    default=$(xprop -id "$OTHER_WINDOW" -notype 32c _NET_WM_ICON)
    [[ ${icon#* = } == "${default#* = }" ]] || fail "the help window carries an icon: ${icon:0:60}"
fi
