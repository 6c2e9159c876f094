# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the real-window storm reads off the X server and the screen: the
# state of the program's windows as the desktop keeps it, whether every
# control shows at rest, and a barrier that proves the program has handled
# every event sent before it; and the desktop the storm stands on. Sourced
# by realstorm.sh after the session's library.

# Where the pointer rests off the program's window, on the screen: clear of
# the other programs' windows, and of the screen's corners and edges, where
# desktops act on the pointer alone (kwin opens its overview when the top
# left corner is touched twice).
AWAY="40 240"

# learn_help_window: sets HELP_WINDOW once the program has made the window.
learn_help_window() {
    [[ -z $HELP_WINDOW ]] || return 0
    HELP_WINDOW=$(find_window Ayuda) || HELP_WINDOW=""
}

# window_state ID: shown, minimised, hidden, or none for no window. A
# minimised window may stay mapped (mutter keeps it so, for its previews).
window_state() {
    local info
    if [[ -z $1 ]] || ! info=$(xwininfo -id "$1" 2>/dev/null); then
        echo none
    elif is_minimised "$1"; then
        echo minimised
    elif [[ $info == *'Map State: IsViewable'* ]]; then
        echo shown
    else
        echo hidden
    fi
}

# read_windows: sets MAIN_STATE and HELP_STATE.
read_windows() {
    learn_help_window
    MAIN_STATE=$(window_state "$ORBELO_WINDOW")
    HELP_STATE=$(window_state "$HELP_WINDOW")
}

# windows_settled: one window shown and the other hidden or never made, or
# one minimised and the other hidden; sets SHOWN to main, help or nothing
# and MINIMISED to the minimised window's id.
windows_settled() {
    read_windows
    SHOWN=nothing MINIMISED=""
    case "$MAIN_STATE $HELP_STATE" in
    "shown hidden" | "shown none") SHOWN=main ;;
    "hidden shown") SHOWN=help ;;
    "minimised hidden" | "minimised none") MINIMISED=$ORBELO_WINDOW ;;
    "hidden minimised") MINIMISED=$HELP_WINDOW ;;
    *) return 1 ;;
    esac
}

describe_windows() {
    echo "main window $MAIN_STATE, help window $HELP_STATE"
}

# at_rest SHOT: the window shown looks as it does with every button up: the
# coins and the plate show their pictures at rest and the ball is not
# flashing. Sets LOOK to what differs. To the pixel: the program draws its
# pictures unscaled, and the storm's look is the program's own pixels (the
# screen only where no compositor stands between), so a control that shows
# anything but its picture at rest is not at rest.
at_rest() {
    local LOOKS_AS_WITHIN=0
    LOOK=""
    if [[ $SHOWN == help ]]; then
        looks_as "$1" V v || LOOK=" the plate V"
    elif ! looks_as "$1" M m F f S s BALL_METAL bola; then
        local coin
        for coin in M F S; do
            looks_as "$1" "$coin" "${coin,,}" || LOOK+=" the coin $coin"
        done
        looks_as "$1" BALL_METAL bola ||
            LOOK+=" the ball ($(looks_as "$1" BALL_METAL destello && echo flashing || echo 'neither at rest nor flashing'))"
    fi
    [[ -z $LOOK ]]
}

# The barrier: another program's window, all red, is mapped over the middle
# of the program's window and taken away again. Its pixels stay on the
# screen until the program repaints what it uncovered, which the program
# does only once it has handled every event X sent it before: so when the
# red is gone, every input event sent so far has reached the program, and
# whatever it asked of the X server meanwhile (mapping, unmapping, painting)
# has reached the server.
THIEF_PID=""

# map_thief X Y W H: maps a red window of that size at a place of the
# screen.
map_thief() {
    open_other_window thief -bg red -fg red -buttons '' -geometry "$3x$4+$1+$2" ' '
    THIEF_PID=$OTHER_PID THIEF_WINDOW=$OTHER_WINDOW
}

# steal_focus X Y W H: as map_thief, and waits until the window has the
# focus.
steal_focus() {
    map_thief "$@"
    xdotool windowactivate "$THIEF_WINDOW"
    wait_until "the other program's window to take the focus" active_window_is "$THIEF_WINDOW"
}

send_thief_away() {
    [[ -n $THIEF_PID ]] || return 0
    stop_process TERM "$THIEF_PID"
    THIEF_PID=""
}

# thief_area: sets THIEF_AREA to the part of the program's window the red
# window's inside covers, in window coordinates, less a margin.
thief_area() {
    local x y w h
    read -r x y w h < <(window_geometry "$THIEF_WINDOW")
    local left=$((x - ORBELO_X + 4)) top=$((y - ORBELO_Y + 4))
    local right=$((x - ORBELO_X + w - 4)) bottom=$((y - ORBELO_Y + h - 4))
    ((right > 296)) && right=296
    ((bottom > 196)) && bottom=196
    THIEF_AREA=("$left" "$top" $((right - left)) $((bottom - top)))
}

is_red() {
    local rgb
    rgb=$(convert "$1" -crop "$(region "${THIEF_AREA[@]}")" +repage -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)]' info:)
    ((${rgb% *} > 230 && ${rgb#* } < 40))
}

# barrier SHOT: leaves in SHOT a screenshot taken after the program caught
# up, and the window manager after it; returns 1 if the program ended
# meanwhile. The X server fills a window with its background as it maps it,
# so the red is on the screen once the window is viewable; the first
# barrier makes sure of where.
THIEF_AREA=()
barrier() {
    # Where the look comes from the windows' own pixels, no other program's
    # window can cover them, and a compositing desktop redraws a window it
    # uncovers from those pixels, without the program: the waits for the
    # windows to settle and the controls to rest stand in for it.
    if ((LOOK_AT_WINDOWS)); then
        desktop_caught_up
        alive || return 1
        screenshot "$1"
        return
    fi
    map_thief $((ORBELO_X + 50)) $((ORBELO_Y + 50)) 200 100
    if ((${#THIEF_AREA[@]} == 0)); then
        thief_area
        wait_for_screen "the red window over the program" "$1" is_red
    fi
    send_thief_away
    wait_for_screen "the program to paint over the red window" "$1" ended_or_not_red
    desktop_caught_up
    alive
}

# What the program asks of the window manager (minimise this window, map
# that one) the window manager does in its own time. It handles its
# requests in order, so once it has answered one asked after the program
# caught up (to move a window of ours by a pixel), it has taken in all the
# program asked before. The window stays for the run, out of the pointer's
# way.
DESKTOP_PROBE="" PROBE_SHIFT=0
desktop_caught_up() {
    if [[ -z $DESKTOP_PROBE ]]; then
        open_other_window deskprobe -buttons '' -geometry 80x30+540+380 ' '
        DESKTOP_PROBE=$OTHER_WINDOW
        return
    fi
    local x
    read -r x _ < <(window_geometry "$DESKTOP_PROBE")
    PROBE_SHIFT=$((1 - PROBE_SHIFT))
    xdotool windowmove "$DESKTOP_PROBE" $((540 + PROBE_SHIFT)) 380
    wait_until "the window manager to answer a request" probe_moved_from "$x"
}

probe_moved_from() {
    local x
    read -r x _ < <(window_geometry "$DESKTOP_PROBE")
    ((x != $1))
}

ended_or_not_red() {
    ! alive || ! is_red "$1"
}

# The storm's presses off the program's window land on the desktop, where
# some window managers open a menu on the middle or right button (openbox as
# Debian sets it up): a menu would take the storm's next events, and an item
# picked at random might end the desktop. The storm's openbox is set up
# without them.
#
# Nor does it focus a window on a press: to do that, openbox holds every
# press on a window back (a synchronous grab) and lets it go on once it has
# acted. The storm's events come far faster than that, and the program was
# then seen to receive presses where the pointer stood at other moments
# (its presses, logged, against the device's own record from xinput
# test-xi2): the storm's record of where each press went would be wrong.
# The window-command tests keep openbox's own setting.
calm_desktop() {
    local config=$SESSION_DIR/home/.config
    mkdir -p "$config/openbox"
    sed -e '/<context name="Root">/,/<\/context>/{/<context/!{/<\/context>/!d}}' \
        -e '/<context name="Client">/,/<\/context>/{/<context/!{/<\/context>/!d}}' /etc/xdg/openbox/rc.xml \
        >"$config/openbox/rc.xml"
    export XDG_CONFIG_HOME=$config
}

# desktop_opens_menus: a press of the middle or the right button beside
# the program's window shows a menu: a window the window manager maps on
# its own, over every other (override-redirect), as menus are. The window
# manager handles its events in order: once it has framed a window mapped
# after the presses, it has handled them.
desktop_opens_menus() {
    local before
    before=$(viewable_menus)
    xdotool mousemove $AWAY click 2 click 3
    wait_until "the window manager to frame a window" probe_is_framed
    (($(viewable_menus) > before))
}

viewable_menus() {
    local id info count=0
    for id in $(top_levels); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        [[ $info != *'Map State: IsViewable'* || $info != *'Override Redirect State: yes'* ]] ||
            count=$((count + 1))
    done
    echo "$count"
}

# start_backdrop PROGRAM: the desktop window of backdrop.c, under every
# other window; waits until the window manager has it on the screen.
start_backdrop() {
    "$1" >"$SESSION_DIR/backdrop.id" 2>"$SESSION_DIR/backdrop.log" &
    SESSION_PIDS+=($!)
    wait_until "the desktop window" test -s "$SESSION_DIR/backdrop.id"
    wait_until "the window manager to take in the desktop window" is_viewable "$(<"$SESSION_DIR/backdrop.id")"
}
