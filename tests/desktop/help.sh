#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# F opens the help window, 300 x 200 and titled "Ayuda", in the main
# window's place and with no taskbar entry. The player leaves it by one way,
# and the main window comes back with the roll as it was; F then shows the
# same help window again.
#   help.sh PROGRAM [volver|key|panel]
#     volver  V, pressed with the right button and released off the window
#             (the way unless told)
#     key     the desktop's close by its key (Alt+F4)
#     panel   the desktop's close from a pager
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

roll

open_help
read -r _ _ width height < <(window_geometry "$HELP_WINDOW")
[[ "$width x $height" == "300 x 200" ]] || fail "the help window is $width x $height"
has_taskbar_entry "$HELP_WINDOW" && fail "the help window has a taskbar entry"
[[ $(xprop -id "$HELP_WINDOW" _NET_WM_NAME) == *'= "Ayuda"' ]] || fail "help window title"

how=${2:-volver}
case $how in
volver) back_from_help 3 ;;
*)
    close_from_desktop "$how" "$HELP_WINDOW"
    main_is_back
    ;;
esac
wait_for_screen "the main window as it was" "$SHOT" same_as "$ROLLED_SHOT" WINDOW

first_help=$HELP_WINDOW
open_help
[[ $HELP_WINDOW == "$first_help" ]] || fail "a second help window was made"
