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
#   lost-release.sh PROGRAM [back|away]
#     back  released once the window is back: over S, and off the window
#           after a press on the ball (when, unless told)
#     away  released over S while the window is away
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# Mapped again only once the window manager has let the window go: a map
# request it reads before the unmap is one it drops (mutter 48, on a loaded
# machine), and the window would stay hidden for good.
hide() {
    xdotool windowunmap --sync "$ORBELO_WINDOW"
    wait_until "the desktop to let the window go" not_managed "$ORBELO_WINDOW"
}
not_managed() { ! is_managed "$1"; }
show_again() {
    xdotool windowmap "$ORBELO_WINDOW"
    wait_until "the window to be back" back_or_wm_gone
}
back_or_wm_gone() { is_viewable "$ORBELO_WINDOW" || wm_gone; }
wm_gone() { ! runs "$WM_PID"; }
exit_coin_at_rest() {
    wait_for_screen "the exit coin at rest" "$SHOT" or_ended same_as "$START_SHOT" S
    alive || fail "the exit coin ran after the desktop hid the window mid-press"
}

case ${2:-back} in
back)
    hold S
    hide
    show_again
    release
    exit_coin_at_rest
    hold BALL
    hide
    show_again
    release_off
    wait_for_screen "the ball back from the flash" "$SHOT" ball_at_rest
    ;;
away)
    # The release goes to the desktop, and the program has only the unmap
    # to go by. mutter 48 (Debian 13) dies of that release once it has let a
    # frameless window go (a plain frameless Qt window does the same); after
    # that nothing is left to see.
    hold S
    hide
    release
    show_again
    ! wm_gone || skip "the window manager died of a release made while it had let the window go"
    exit_coin_at_rest
    ;;
*) fail "released when? back or away, not '$2'" ;;
esac

click F
help_shows
