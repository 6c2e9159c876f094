#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# F opens the help window in the main window's place, with no taskbar entry;
# V, pressed with the right button and released off the window, brings the
# main window back with the roll as it was. The desktop's close on the help
# window, by its key (Alt+F4) or from a pager, does the same.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

roll

open_help
read -r _ _ width height < <(window_geometry "$HELP_WINDOW")
[[ "$width x $height" == "300 x 200" ]] || fail "the help window is $width x $height"
has_taskbar_entry "$HELP_WINDOW" && fail "the help window has a taskbar entry"
[[ $(xprop -id "$HELP_WINDOW" _NET_WM_NAME) == *'= "Ayuda"' ]] || fail "help window title"
back_from_help 3
wait_for_screen "the main window as it was" "$SHOT" same_as "$ROLLED_SHOT" WINDOW
first_help=$HELP_WINDOW

for how in "${CLOSE_WAYS[@]}"; do
    refusal=$(close_refusal "$how")
    if [[ -n $refusal ]]; then
        echo "$refusal: not tried" >&2
        continue
    fi
    open_help
    [[ $HELP_WINDOW == "$first_help" ]] || fail "a second help window was made"
    close_from_desktop "$how" "$HELP_WINDOW"
    main_is_back
    wait_for_screen "the main window as it was ($how)" "$SHOT" same_as "$ROLLED_SHOT" WINDOW
done
