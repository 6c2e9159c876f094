#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A quick burst of clicks on "volver" where the plate lies over the main
# window's exit coin: the first click brings the main window back in the
# same place, and the further presses, landing on S, belong to the burst
# begun on the help window, so they do nothing, whatever their button: a
# double click, a triple click, and a double click made with two buttons.
# The program keeps running, and the main window takes the next press.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# Well inside the desktop's double-click time (400 ms unless a desktop says
# otherwise) between presses, and long enough for the main window to be
# back under the pointer by the second press.
bursts=(
    "double click|click --repeat 2 --delay 150 1"
    "triple click|click --repeat 3 --delay 150 1"
    "double click with buttons 1 and 3|click 1 sleep 0.15 click 3"
)
for burst in "${bursts[@]}"; do
    IFS='|' read -r name clicks <<<"$burst"
    read -r -a clicks <<<"$clicks"
    echo "a $name on volver"
    open_help
    pointer_on V S
    xdotool "${clicks[@]}"
    main_is_back

    # Events are handled in order: once a press on the ball shows the
    # flash, the burst is over.
    hold BALL
    release
    wait_for_roll
done
