#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop hides the window for a moment and shows it again while a
# button is held on a control (unmapped and mapped again, as a desktop's
# "show desktop" does): that press is over. An image button returns to rest
# without running its command, whether the release comes once the window is
# back or while it is away; the ball finishes the roll it made. With every
# button up no control stays held, so a click on F then opens the help
# window, with the program still running.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"

start=$SESSION_DIR/skin.png shot=$SESSION_DIR/shot.png
wait_for_skin "$start"
s_at_rest=$(pixels_hash "$start" "${COIN_S[@]}")
s_is_down() { [[ $(pixels_hash "$1" "${COIN_S[@]}") != "$s_at_rest" ]]; }
s_at_rest() { [[ $(pixels_hash "$1" "${COIN_S[@]}") == "$s_at_rest" ]]; }
ball_at_rest=$(mean_brightness "$start" "${BALL_METAL[@]}")
is_flash() { (($(mean_brightness "$1" "${BALL_METAL[@]}") > ball_at_rest + 40)); }
is_ball() { (($(mean_brightness "$1" "${BALL_METAL[@]}") < ball_at_rest + 15)); }

# Mapped again only once the window manager has let the window go: a map
# request it reads before the unmap is one it drops (mutter 48, on a loaded
# machine), and the window would stay hidden for good.
hide() {
    xdotool windowunmap --sync "$ORBELO_WINDOW"
    wait_until "the desktop to let the window go" not_managed "$ORBELO_WINDOW"
}
not_managed() { ! is_managed "$1"; }
hide_for_a_moment() {
    hide
    xdotool windowmap "$ORBELO_WINDOW"
    wait_until "the window to be back" is_viewable "$ORBELO_WINDOW"
}

# Released once the window is back, over S.
pointer_to 268 170
xdotool mousedown 1
wait_for_screen "the pushed-in exit coin" "$shot" s_is_down
hide_for_a_moment
xdotool mouseup 1
wait_for_screen "the exit coin at rest" "$shot" or_ended s_at_rest
alive || fail "the exit coin ran after the desktop hid the window mid-press"

# The ball, released once the window is back and off the window.
pointer_to 150 150
xdotool mousedown 1
wait_for_screen "the flash while the ball is held" "$shot" is_flash
hide_for_a_moment
pointer_to -40 250
xdotool mouseup 1
wait_for_screen "the ball back from the flash" "$shot" is_ball

# Released while the window is away: the release goes to the desktop, and the
# program has only the unmap to go by. Last of the three, because mutter 48
# (Debian 13) dies of that release once it has let a frameless window go (a
# plain frameless Qt window does the same); after that nothing is left to see.
pointer_to 268 170
xdotool mousedown 1
wait_for_screen "the pushed-in exit coin" "$shot" s_is_down
hide
xdotool mouseup 1
xdotool windowmap "$ORBELO_WINDOW"
wm_gone() { ! kill -0 "$WM_PID" 2>/dev/null; }
back_or_wm_gone() { is_viewable "$ORBELO_WINDOW" || wm_gone; }
wait_until "the window to be back" back_or_wm_gone
if wm_gone; then
    echo "SKIP ($ORBELO_WM): the window manager died of a release made while it had let the" \
        "window go; the releases made once the window was back passed" >&2
    exit 77
fi
wait_for_screen "the exit coin at rest" "$shot" s_at_rest

pointer_to 30 170
xdotool click 1
wait_until "the help window, or the end of the program" or_ended find_window Ayuda
alive || fail "a click on F ended the program"
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
