# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the player does with the mouse on the program's windows, and what
# the desktop does to them at the player's asking (minimise, restore,
# close), each followed by what the player then sees. Controls are named as
# in screen.sh's places (BALL, M, S, F, V); buttons are 1 to 3, 1 unless
# told. Sourced by session.sh.

# pointer_to X Y: moves the pointer to a point of the window, in window
# pixels.
pointer_to() {
    local s=${ORBELO_SCALE:-1}
    xdotool mousemove $((ORBELO_X + $1 * s)) $((ORBELO_Y + $2 * s))
}

# pointer_on PLACE...: to the middle of where the places overlap (of the
# one place, mostly).
pointer_on() {
    local left=0 top=0 right=300 bottom=200 x y w h
    while (($#)); do
        read -r x y w h < <(place "$1")
        ((x > left)) && left=$x
        ((y > top)) && top=$y
        ((x + w < right)) && right=$((x + w))
        ((y + h < bottom)) && bottom=$((y + h))
        shift
    done
    ((left < right && top < bottom)) || fail "the places do not overlap"
    pointer_to $(((left + right) / 2)) $(((top + bottom) / 2))
}

# Off the window, left of it and below: a release there is a release off
# every control.
pointer_off() {
    pointer_to -40 250
}

press() {
    pointer_on "$1"
    xdotool mousedown "${2:-1}"
}

# release [BUTTON]: lets go wherever the pointer is; release_off first takes
# the pointer off the window.
release() {
    xdotool mouseup "${1:-1}"
}

release_off() {
    pointer_off
    release "$@"
}

click() {
    pointer_on "$1"
    xdotool click "${2:-1}"
}

# drag_off CONTROL [BUTTON]: presses the control, drags the pointer off the
# window and lets go there; a control acts on its release wherever it is.
drag_off() {
    press "$@"
    release_off "${2:-1}"
}

# hold CONTROL [BUTTON]: presses the control and holds the button down
# until the press shows: the ball flashing, a coin or the plate pushed in
# (its place no longer as it was just before). HELD_SHOT is what shows.
HELD_SHOT=$SESSION_DIR/held.png
hold() {
    local control=$1 before=$SESSION_DIR/before-press.png
    if [[ $control == BALL ]]; then
        press "$@"
        wait_for_screen "the flash while the ball is held" "$HELD_SHOT" or_ended ball_flashes
    else
        screenshot "$before"
        press "$@"
        wait_for_screen "$control pushed in" "$HELD_SHOT" or_ended changed_from "$before" "$control"
    fi
    alive || fail "the program ended at the press on $control"
}

# roll: the player rolls: a press on the ball, let go off the window; and
# wait_for_roll.
roll() {
    drag_off BALL
    wait_for_roll
}

# open_help [BUTTON]: F, pressed and let go off the window, and
# help_shows.
open_help() {
    drag_off F "$@"
    help_shows
}

# help_shows: the help window shows, normal, in the main window's place,
# and the main window is hidden; sets HELP_WINDOW.
help_shows() {
    while_running "the help window" find_window Ayuda
    HELP_WINDOW=$(find_window Ayuda)
    shows_normal "$HELP_WINDOW" "the help window"
    while_running "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"
    while_running "the help window in the main window's place" is_at "$HELP_WINDOW" "$ORBELO_X" "$ORBELO_Y"
}

# back_from_help [BUTTON]: V, pressed and let go off the window, and
# main_is_back.
back_from_help() {
    drag_off V "$@"
    main_is_back
}

# main_is_back: the main window shows again, normal and where it stood, and
# the help window is hidden.
main_is_back() {
    shows_normal "$ORBELO_WINDOW" "the main window"
    while_running "the help window to be hidden" is_unmapped "$HELP_WINDOW"
    while_running "the main window back in its place" is_at "$ORBELO_WINDOW" "$ORBELO_X" "$ORBELO_Y"
}

# shows_normal WINDOW WHAT: the program shows the window, and the desktop
# did not take it in minimised.
shows_normal() {
    while_running "$2 to be shown" is_shown_or_minimised "$1"
    is_shown "$1" || fail "$2 came back minimised"
}

main_is_minimised() {
    while_running "the main window to be minimised" is_minimised "$ORBELO_WINDOW"
}

# The desktop's acts, as a taskbar asks for them. minimise_from_desktop
# WINDOW; restore_from_desktop WINDOW (_NET_ACTIVE_WINDOW), which waits
# until the window is shown.
minimise_from_desktop() {
    xdotool windowminimize "$1"
}

restore_from_desktop() {
    xdotool windowactivate "$1"
    while_running "the window to be restored" is_shown "$1"
}

# Ways to close a window from the desktop:
#   key    Alt+F4, the window manager's key for it;
#   panel  the close in a taskbar's or a pager's menu, which asks the window
#          manager with _NET_CLOSE_WINDOW.
#
# close_refusal HOW: why this desktop cannot close a window that way, or
# nothing where it can.
close_refusal() {
    case $1 in
    key)
        if [[ -n $KEYBOARD_REFUSAL ]]; then
            echo "$KEYBOARD_REFUSAL"
        elif [[ $ORBELO_WM == mutter ]]; then
            # mutter 43 grabs its keys on a window's frame, or on the window
            # itself where it has none; on a window without a frame the grab
            # never fires (a bare xmessage stripped of its frame does not
            # close either).
            echo "mutter does not act on Alt+F4 over a window without a frame"
        fi
        ;;
    panel) ;;
    *) fail "no way '$1' to close a window from the desktop: key or panel" ;;
    esac
}

# close_from_desktop HOW WINDOW: the player closes WINDOW from the desktop;
# where this desktop cannot close a window that way, the test is skipped.
close_from_desktop() {
    local how=$1 window=$2 refusal
    refusal=$(close_refusal "$how")
    [[ -z $refusal ]] || skip "$refusal"
    case $how in
    key)
        if [[ $ORBELO_WM == kwin || $ORBELO_WM == kwin-wayland ]]; then
            # kwin leaves its keys to KDE's global-shortcut service (started
            # by the session bus on Debian 12, with the session from Debian 13
            # on); the key works once the service holds kwin's "close window"
            # shortcut.
            wait_until "KDE's global-shortcut service to hold kwin's Alt+F4" kwin_close_key_is_bound
        fi
        if ((COMPOSITOR)); then
            xdotool windowactivate --sync "$window"
            compositor_keys "$KEY_LEFTALT" "$KEY_F4"
        else
            xdotool windowactivate --sync "$window" key alt+F4
        fi
        ;;
    panel) wmctrl -i -c "$window" ;;
    esac
}

kwin_close_key_is_bound() {
    [[ $(dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel \
        org.kde.KGlobalAccel.shortcut "array:string:kwin,Window Close,KWin,Close Window") == *int32* ]]
}
