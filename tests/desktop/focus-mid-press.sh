#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Another window takes the focus while the player holds a button down on a
# control, and the player lets go over the control a moment later: the
# press is the player's all the same. The ball flashes on until the release
# and then shows the roll; M minimises, F opens the help window, "volver"
# brings the main window back and S ends the program with status 0.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# The window that takes the focus, in a corner clear of Orbelo's windows.
open_other_window intruder -geometry +0+0 'otra ventana'
intruder=$OTHER_WINDOW
wait_until "the other window to be managed" has_wm_state "$intruder"

# The X input focus is on the other window, or the desktop says it is the
# active one (kwin gives the focus to a window of its own around it).
intruder_has_focus() {
    [[ $(xdotool getwindowfocus) == "$intruder" ]] || active_window_is "$intruder"
}

# hold_while_focus_moves CONTROL: holds the control (the main window's, or
# the help window's in its place) and, once the press shows there (the
# program has it), with the button still down, the other window is
# activated as a taskbar asks the desktop (_NET_ACTIVE_WINDOW) and takes the
# X input focus itself, since a desktop may refuse the one (xfwm4, while the
# pointer is held) or undo the other (kwin); then the player holds on a
# moment, longer than Qt takes to hear that the window lost the focus (up to
# 400 ms after it). The button stays down.
hold_while_focus_moves() {
    hold "$1"
    xdotool windowactivate "$intruder" windowfocus "$intruder"
    wait_until "the other window to take the focus" intruder_has_focus
    pause 1
}

# The ball: still flashing after the focus went, the roll once released.
hold_while_focus_moves BALL
screenshot "$SHOT"
ball_flashes "$SHOT" || fail "the ball stopped flashing when the focus went, with the button still down"
release
wait_for_roll

# M, released over the coin.
hold_while_focus_moves M
release
main_is_minimised
restore_from_desktop "$ORBELO_WINDOW"
wait_for_screen "the restored window's skin" "$SHOT" window_painted

# F, then "volver" on the help window in the same place.
hold_while_focus_moves F
release
help_shows
hold_while_focus_moves V
release
main_is_back

# S: the program ends, with status 0.
hold_while_focus_moves S
release
ends_with_status 0
