# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks shared by the tests of the window commands, sourced after
# session.sh. They hold under every window manager the session can start.

alive() {
    kill -0 "$ORBELO_PID" 2>/dev/null
}

# or_ended COMMAND...: COMMAND succeeds, or the program has ended; for waits
# that must not outlast a program the step under test ended.
or_ended() {
    ! alive || "$@"
}

# shows_skin PNG: the main window's place shows the skin, not the desktop
# behind it: the skin is grainy, a desktop's backdrop smooth.
shows_skin() {
    (($(convert "$1" -crop "$(region 0 0 300 200)" +repage -colorspace Gray \
        -format '%[fx:int(1000*standard_deviation)]' info:) > 100))
}

# wait_for_skin PNG: a screenshot of the painted window, to compare with.
wait_for_skin() {
    wait_for_screen "the window's skin" "$1" shows_skin
}

# The window manager manages the window (normal or minimised): it is in its
# client list, the list a taskbar shows.
is_managed() {
    local clients
    clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null) || return 1
    [[ " ${clients#*# }," == *" $(printf '0x%x' "$1"),"* ]]
}

# A hidden window shown again is on the screen, or the desktop has taken it
# in minimised: what to wait for before telling which.
is_shown_or_minimised() {
    is_viewable "$1" || is_minimised "$1"
}

# Minimised: iconic, and still in the desktop's list. A desktop may let go of
# a window and leave its WM_STATE saying iconic (fluxbox).
is_minimised() {
    is_managed "$1" && is_iconic "$1"
}

# is_at WINDOW X Y: the window's client area stands at X,Y on the screen.
is_at() {
    local x y
    read -r x y _ _ < <(window_geometry "$1")
    [[ "$x,$y" == "$2,$3" ]]
}

# ball_flashes PNG: the ball shows the flash: its metal far brighter than in
# the first paint (about 190 against 100).
ball_flashes() {
    local at_rest
    at_rest=$(mean_brightness "$SESSION_DIR/start.png" "${BALL_METAL[@]}")
    (($(mean_brightness "$1" "${BALL_METAL[@]}") > at_rest + 40))
}
