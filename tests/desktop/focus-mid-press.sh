#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Another window takes the focus while the player holds a button down on a
# control, and the player lets go over the control a moment later: the
# press is the player's all the same. The ball flashes on until the release
# and then shows the roll; M minimises, F opens the help window, "volver"
# brings the main window back and S ends the program with status 0.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

skin=$SESSION_DIR/skin.png shot=$SESSION_DIR/shot.png
wait_for_skin "$skin"

# The window that takes the focus, in a corner clear of Orbelo's windows.
xmessage -name intruder -geometry +0+0 'otra ventana' &
SESSION_PIDS+=($!)
wait_until "the other window" xdotool search --classname '^intruder$'
intruder=$(xdotool search --classname '^intruder$' | head -n 1)
wait_until "the other window to be managed" has_wm_state "$intruder"

# The X input focus is on the other window, or the desktop says it is the
# active one (kwin gives the focus to a window of its own around it).
intruder_has_focus() {
    [[ $(xdotool getwindowfocus) == "$intruder" ]] ||
        [[ $(xprop -root -notype _NET_ACTIVE_WINDOW) == *"$(printf '0x%x' "$intruder")"* ]]
}

# hold_while_focus_moves X Y: presses a point of the main window (or of the
# help window in its place) and, once the press shows there (the coin pushed
# in, the ball's flash: the program has it), with the button still down, the
# other window is activated as a taskbar asks the desktop
# (_NET_ACTIVE_WINDOW) and takes the X input focus itself, since a desktop
# may refuse the one (xfwm4, while the pointer is held) or undo the other
# (kwin); then the player holds on a moment, longer than Qt takes to hear
# that the window lost the focus (up to 400 ms after it). The button stays
# down.
hold_while_focus_moves() {
    local before
    screenshot "$shot"
    before=$(pixels_hash "$shot" $(($1 - 20)) $(($2 - 20)) 40 40)
    pointer_to "$1" "$2"
    xdotool mousedown 1
    wait_for_screen "the press to show" "$shot" press_shows "$1" "$2" "$before"
    xdotool windowactivate "$intruder" windowfocus "$intruder"
    wait_until "the other window to take the focus" intruder_has_focus
    pause 1
}

press_shows() {
    [[ $(pixels_hash "$4" $(($1 - 20)) $(($2 - 20)) 40 40) != "$3" ]]
}

# The ball: still flashing after the focus went, the roll once released.
hold_while_focus_moves 150 150
screenshot "$shot"
ball_flashes "$shot" || fail "the ball stopped flashing when the focus went, with the button still down"
xdotool mouseup 1
wait_for_roll "$shot"

# M, released over the coin.
hold_while_focus_moves 268 30
xdotool mouseup 1
wait_until "the main window to be minimised" or_ended is_minimised "$ORBELO_WINDOW"
alive || fail "the program ended"
xdotool windowactivate "$ORBELO_WINDOW"
wait_until "the main window to be restored" is_viewable "$ORBELO_WINDOW"
wait_for_screen "the restored window's skin" "$shot" shows_skin

# F, then "volver" on the help window in the same place.
hold_while_focus_moves 30 170
xdotool mouseup 1
wait_until "the help window" or_ended find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"

hold_while_focus_moves 150 180
xdotool mouseup 1
wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
wait_until "the help window to be hidden" is_unmapped "$help"

# S: the program ends, with status 0.
hold_while_focus_moves 268 170
xdotool mouseup 1
wait_until "the program to end" sh -c "! kill -0 $ORBELO_PID"
status=0
wait "$ORBELO_PID" || status=$?
((status == 0)) || fail "exit status $status"
