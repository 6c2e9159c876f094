#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A seeded storm of real X events over the program under a real window
# manager: presses and releases of buttons 1 to 3 on and off whichever
# window is shown, drags off it, double clicks, another program's window
# taking the focus mid-press, the desktop minimising either window and
# bringing it back, Alt+F4 on the help window, and at the very end Alt+F4 on
# the main window or its exit coin. After every burst of events, once a
# barrier proves the program has caught up, it checks that the program runs
# (or ended with status 0 where a press on the exit coin may have ended
# it), that one window is shown or one minimised with a taskbar entry, that
# with every button up no control shows pressed, and that no sanitizer
# spoke.
#
# ORBELO_STORM_FOCUS says whose rules the desktop keeps:
#   default  its own, click-to-focus and all, as a player has it. A window
#            manager that takes a press to focus a window may hand it on
#            late, elsewhere, or not at all, so the storm cannot know which
#            events reached the program: it checks what must hold whatever
#            arrived. Presses beside the window land on a desktop window
#            (backdrop.c), as on a desktop with icons, not on the root
#            window, where some window managers open their menus.
#   calm     openbox without its focus and menu bindings, where every event
#            reaches the program as sent: then it checks too that no window
#            came, went or minimised without a press or a desktop act that
#            could have done it.
#
# ORBELO_STORM_SEED replays a storm (it is printed on failure);
# ORBELO_REALSTORM_EVENTS sets its length. A program built with
# AddressSanitizer runs too, with the library leaks in realstorm.lsan
# left out.
#
# Which press may bring which window is stated twice. The storm of
# tests/storm (tst_storm) plays the same player in the program's own
# process, on Qt's offscreen windows, where every event reaches the program
# as sent and at once: its model follows each press to the control it
# reaches (tests/storm/holdmodel.h, formlayout.cpp, places.cpp) and is
# checked after every event. Here the events pass a real X server and a real
# desktop, which may deliver a press late, elsewhere or not at all, and the
# program is seen only from outside, after a barrier: the model is what a
# burst's first presses may have started (count_press), checked once the
# burst is over and only under openbox calmed. Neither can stand for the
# other without losing what it catches: the one its event-by-event
# precision, the other the real desktop.
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/realstorm-look.sh"
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/realstorm.lsan:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

PROGRAM=$1
STORM_EVENTS=${ORBELO_REALSTORM_EVENTS:-2000}
FOCUS=${ORBELO_STORM_FOCUS:-default}
case $FOCUS in
default) CAUSAL=0 ;;
calm) CAUSAL=1 ;;
*) fail "unknown focus rules '$FOCUS' in ORBELO_STORM_FOCUS" ;;
esac
[[ $FOCUS == default || $ORBELO_WM == openbox ]] || fail "only openbox can be calmed, not $ORBELO_WM"
STORM_SEED=${ORBELO_STORM_SEED:-$(((RANDOM << 30 | RANDOM << 15 | RANDOM) % 2147483648))}
echo "real-window storm of $STORM_EVENTS events under $ORBELO_WM with its $FOCUS focus rules, from seed $STORM_SEED" \
    "(replay: ORBELO_STORM_SEED=$STORM_SEED)"

# The storm's own generator, so a seed replays the same events with any bash.
RNG=$STORM_SEED
# below N: sets PICK to a number in [0, N).
below() {
    RNG=$(((RNG * 1103515245 + 12345) & 0x7FFFFFFF))
    PICK=$(((RNG >> 7) % $1))
}

EVENTS=0
TRAIL=()
note() {
    EVENTS=$((EVENTS + 1))
    mark "#$EVENTS $*"
}

# mark TEXT: a line of the trail that is no event.
mark() {
    TRAIL+=("$*")
    ((${#TRAIL[@]} <= 60)) || TRAIL=("${TRAIL[@]:1}")
}

# On failure: the seed, the last events, the windows and what the last look
# saw, and the last screenshot, kept.
tell_replay() {
    local kept=${TMPDIR:-/tmp}/orbelo-realstorm-$STORM_SEED.png
    {
        echo "storm from seed $STORM_SEED failed at event #$EVENTS; the last events:"
        printf '  %s\n' "${TRAIL[@]}"
        [[ -z ${MAIN_STATE:-} ]] || echo "the windows when last read: $(describe_windows)"
        [[ -z ${LOOK:-} ]] || echo "the last look at the window found not at rest:$LOOK"
        [[ ! -e $SESSION_DIR/shot.ppm ]] || { convert "$SESSION_DIR/shot.ppm" "$kept" && echo "the last screenshot: $kept"; }
        echo "replay: ORBELO_WM=$ORBELO_WM ORBELO_STORM_FOCUS=$FOCUS ORBELO_STORM_SEED=$STORM_SEED" \
            "ORBELO_REALSTORM_EVENTS=$STORM_EVENTS $0 $PROGRAM"
    } >&2
}
trap 'status=$?; ((status == 0 || status == 77)) || tell_replay; end_session' EXIT

# What the events since the last checkpoint may have done, to explain what
# the windows did: the commands of the coins a first press may have started
# on a window that may have been shown, and the desktop's acts. Minimising
# is counted: each one found uses one up.
declare -A CAUSES
# The windows that may have been shown at some moment since then.
declare -A MAYBE_SHOWN
forget_causes() {
    CAUSES=()
    MAYBE_SHOWN=([$SHOWN]=1)
}

# How often the storm got somewhere, told at the end: a storm that never
# got somewhere proves nothing about it.
declare -A REACHED
reached() {
    REACHED[$1]=$((${REACHED[$1]:-0} + 1))
}

tell_reach() {
    local what
    for what in "visits to the help window" "returns from the help window" "minimised programs brought back" \
        "windows minimised by the desktop" "Alt+F4 on the help window" "focus taken mid-press" "ends and new starts"; do
        echo "${REACHED[$what]:-0} $what"
    done
}

# Buttons held down, by number.
HELD=()

# The window and the screen around it, where the storm's pointer goes.
PLACE[AROUND]="-40 -40 380 280"

# pick_point: sets X and Y, window coordinates, to a point for the pointer:
# mostly on the window, now and then off it, and seldom on the minimise or
# the exit coin: a click there takes the window away for the rest of the
# burst.
pick_point() {
    below 1000
    if ((PICK < 15)); then
        point_in M
    elif ((PICK < 20)); then
        point_in S
    elif ((PICK < 300)); then
        until point_in AROUND && ! in_place WINDOW; do :; done
    else
        until point_in WINDOW && ! in_place M && ! in_place S; do :; done
    fi
}

# point_in PLACE: sets X and Y to a point of that place (screen.sh's).
point_in() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    below "$w" && X=$((x + PICK))
    below "$h" && Y=$((y + PICK))
}

# in_place PLACE: the point X, Y lies in that place.
in_place() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    ((X >= x && X < x + w && Y >= y && Y < y + h))
}

# centre_of PLACE: sets X and Y to the middle of that place.
centre_of() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    X=$((x + w / 2)) Y=$((y + h / 2))
}

# The mouse's events wait here and reach the X server in one run of xte,
# at the pace of a storm rather than of starting a program for each;
# anything else the storm does sends them first. xte moves the pointer as a
# mouse does, with motion events in the device's own queue, where xdotool
# warps it.
MOUSE=()
send_mouse() {
    ((${#MOUSE[@]} == 0)) || xte "${MOUSE[@]}"
    MOUSE=()
}

pointer_to_point() {
    MOUSE+=("mousemove $((ORBELO_X + X)) $((ORBELO_Y + Y))")
}

# to_a_point: the pointer to a point pick_point chooses.
to_a_point() {
    pick_point
    pointer_to_point
}

# count_press: a press at X, Y with every button up may start the command
# of the coin there, on the window that may be shown (both stand in one
# place); a press joining buttons already down starts nothing.
count_press() {
    ((${#HELD[@]} == 0)) || return 0
    if [[ -n ${MAYBE_SHOWN[main]:-} ]]; then
        in_place M && CAUSES[minimise]=$((${CAUSES[minimise]:-0} + 1))
        in_place S && CAUSES[exit]=1
        in_place F && CAUSES[help]=1 MAYBE_SHOWN[help]=1
    fi
    if [[ -n ${MAYBE_SHOWN[help]:-} ]]; then
        in_place V && CAUSES[main]=1 MAYBE_SHOWN[main]=1
    fi
    return 0
}

# pick_button BUTTON...: sets BUTTON to one of them; fails if none is given.
pick_button() {
    (($#)) || return 1
    local buttons=("$@")
    below $#
    BUTTON=${buttons[PICK]}
}

free_button() {
    local free=() b
    for b in 1 2 3; do
        [[ -n ${HELD[b]:-} ]] || free+=("$b")
    done
    pick_button "${free[@]}"
}

held_button() {
    pick_button "${!HELD[@]}"
}

# The storm's events, each at a point pick_point chooses.
storm_press() {
    to_a_point
    MOUSE+=("mousedown $BUTTON")
    count_press
    HELD[BUTTON]=1
    note "press $BUTTON at ($X,$Y)"
}

storm_release() {
    to_a_point
    MOUSE+=("mouseup $BUTTON")
    unset "HELD[BUTTON]"
    note "release $BUTTON at ($X,$Y)"
}

storm_move() {
    to_a_point
    note "move to ($X,$Y)"
}

storm_click() {
    to_a_point
    MOUSE+=("mouseclick $BUTTON")
    count_press
    note "click $BUTTON at ($X,$Y)"
}

# Two clicks well inside the double-click time (400 ms unless a desktop
# says otherwise).
storm_double_click() {
    to_a_point
    below 150
    MOUSE+=("mouseclick $BUTTON" "usleep $(((20 + PICK) * 1000))" "mouseclick $BUTTON")
    # The first click may bring the other window under the second.
    count_press
    count_press
    note "double click $BUTTON at ($X,$Y), $((20 + PICK)) ms apart"
}

storm_drag_off() {
    to_a_point
    MOUSE+=("mousedown $BUTTON")
    count_press
    local from="($X,$Y)"
    until pick_point && ! in_place WINDOW; do :; done
    pointer_to_point
    MOUSE+=("mouseup $BUTTON")
    note "drag $BUTTON from $from off the window to ($X,$Y)"
}

# The window shown now, asked of the X server, as the desktop would know it.
shown_window() {
    read_windows
    if [[ $MAIN_STATE == shown ]]; then
        SHOWN_ID=$ORBELO_WINDOW
    elif [[ $HELP_STATE == shown ]]; then
        SHOWN_ID=$HELP_WINDOW
    else
        return 1
    fi
}

# The window may be gone by the time the desktop acts, with a program a
# press on the exit coin ended: the next checkpoint tells.
storm_minimise() {
    send_mouse
    shown_window || return 0
    minimise_from_desktop "$SHOWN_ID" 2>/dev/null || true
    CAUSES[minimise]=$((${CAUSES[minimise]:-0} + 1))
    [[ $SHOWN_ID == "$HELP_WINDOW" ]] && CAUSES[main]=1
    note "the desktop minimises the $([[ $SHOWN_ID == "$HELP_WINDOW" ]] && echo help || echo main) window"
    reached "windows minimised by the desktop"
}

# Another program's window takes the focus, somewhere the storm's pointer
# never goes: a press on its title bar could open the window manager's menu.
steal_focus_mid_press() {
    local x y
    send_mouse
    below 500 && x=$PICK
    below 2 && y=$((PICK * 380))
    steal_focus "$x" "$y" 120 60
    note "another window takes the focus, at ($x,$y) on the screen"
    reached "focus taken mid-press"
}

# Alt+F4 on the help window leads back as "volver" does. Only after a
# checkpoint: once the program has caught up, no window of its own can take
# the key from the help window.
close_help() {
    send_mouse
    close_from_desktop key "$HELP_WINDOW"
    CAUSES[main]=1 MAYBE_SHOWN[main]=1
    note "Alt+F4 on the help window"
    reached "Alt+F4 on the help window"
}

# One event of a burst. The desktop's minimise ends what the burst can do
# with the window, so it is rare.
storm_event() {
    below 1000
    if ((${#HELD[@]} == 0)); then
        free_button
        if ((PICK < 380)); then storm_press
        elif ((PICK < 560)); then storm_click
        elif ((PICK < 680)); then storm_double_click
        elif ((PICK < 840)); then storm_move
        elif ((PICK < 990)); then storm_drag_off
        else storm_minimise
        fi
    elif ((PICK < 200)); then
        if free_button; then storm_press; else storm_move; fi
    elif ((PICK < 620)); then
        held_button && storm_release
    elif ((PICK < 720)); then
        if free_button; then storm_double_click; else storm_move; fi
    elif ((PICK < 790)); then
        if [[ -z $THIEF_PID ]]; then steal_focus_mid_press; else storm_move; fi
    elif ((PICK < 800)); then
        storm_minimise
    else
        storm_move
    fi
}

# The player lets go of every button and takes the pointer off the window.
let_go() {
    while held_button; do
        storm_release
    done
    MOUSE+=("mousemove $AWAY")
    send_mouse
}

# burst N: N events, now and then after Alt+F4 on the help window, and the
# player lets go.
burst() {
    local count=$1
    if [[ $SHOWN == help ]]; then
        below 3
        if ((PICK == 0)) && [[ -z $CLOSE_REFUSAL ]]; then
            below 2
            if ((PICK == 0)) && free_button; then
                storm_press
            fi
            close_help
        fi
    fi
    while ((count-- > 0 && EVENTS < STORM_EVENTS)); do
        storm_event
    done
    let_go
    below 2
    ((PICK == 0)) || click_ball_last
    send_thief_away
}

# Half the bursts end as a player's turn mostly does: a click on the ball,
# then the pointer off the window. Nothing moves over the window after that
# release, so a hold whose release went astray still shows at the
# checkpoint: the ball flashing.
click_ball_last() {
    free_button
    centre_of BALL
    pointer_to_point
    MOUSE+=("mouseclick $BUTTON" "mousemove $AWAY")
    send_mouse
    note "click $BUTTON on the ball, and the pointer off the window"
}

# What the program shows at the last checkpoint: main, help or nothing.
SHOWN=main

# checkpoint: brings the program back while it is minimised, waits for the
# barrier, then checks. Without a window on the screen there is no barrier,
# so a minimised program may yet handle events sent before it went: a
# second click on M, say, minimises it again once it is back.
checkpoint() {
    local shot=$SESSION_DIR/shot.ppm shown_before=$SHOWN
    while :; do
        if ! settle; then
            program_ended
            return
        fi
        if [[ -n $MINIMISED ]]; then
            check_minimised
            restore
        fi
        if ! barrier "$shot" || ! settle; then
            program_ended
            return
        fi
        [[ -n $MINIMISED ]] || break
    done
    check_switch "$shown_before"
    at_rest "$shot" || wait_for_screen "every control at rest" "$shot" ended_or_at_rest
    alive || {
        program_ended
        return
    }
    check_sanitizers
    forget_causes
    mark "-- checked: $(describe_windows), at rest"
}

# settle: waits for the program's windows to settle; fails if the program
# ended meanwhile.
settle() {
    wait_until "the program's windows to settle or the program to end" ended_or_settled
    alive
}

ended_or_settled() {
    ! alive || windows_settled
}

ended_or_at_rest() {
    ! alive || at_rest "$1"
}

check_minimised() {
    ((!CAUSAL || ${CAUSES[minimise]:-0} > 0)) ||
        fail "the program was minimised with no press on M and no minimise from the desktop left to explain it: $(describe_windows)"
    CAUSES[minimise]=$((${CAUSES[minimise]:-0} - 1))
    has_taskbar_entry "$MINIMISED" ||
        fail "the minimised window has no taskbar entry to bring it back: $(describe_windows)"
}

# The player brings the program back from its taskbar entry.
restore() {
    note "the desktop brings back the minimised window"
    reached "minimised programs brought back"
    xdotool windowactivate "$MINIMISED" 2>/dev/null || true
    wait_until "the program to come back" ended_or_shown
}

ended_or_shown() {
    ! alive || shown_window
}

check_switch() {
    [[ $SHOWN == "$1" ]] && return 0
    local cause=${CAUSES[$SHOWN]:-}
    [[ -n $cause ]] || ((!CAUSAL)) || fail "the $SHOWN window came in place of the $1 window with nothing that could do it"
    if [[ $SHOWN == help ]]; then
        reached "visits to the help window"
    else
        reached "returns from the help window"
    fi
}

# The program ended: only a press on the exit coin may have done it, with
# status 0. It is started again for the rest of the storm.
program_ended() {
    [[ -n ${CAUSES[exit]:-} ]] || ((!CAUSAL)) || fail "the program ended with no press on the exit coin"
    ends_with_status 0
    note "the program ended; it is started again"
    reached "ends and new starts"
    start_program
}

start_program() {
    start_orbelo "$PROGRAM"
    SHOWN=main
    forget_causes
}

# The last event: the desktop's close on the main window, or its exit coin.
finish() {
    if [[ $SHOWN == help ]]; then
        click V
        note "click 1 on the plate V to go back"
        wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
    fi
    below 2
    if ((PICK == 0)) && [[ -z $CLOSE_REFUSAL ]]; then
        close_from_desktop key "$ORBELO_WINDOW"
        note "Alt+F4 on the main window"
    else
        click S
        note "click 1 on the exit coin"
    fi
    ends_with_status 0
}

((!CAUSAL)) || calm_desktop
# The window stands in the middle, at (170, 140): the storm's pointer keeps
# to the screen between 100 and 380 from the top, clear of the other
# program's windows above and below.
start_session 640 480
# Under a compositing desktop the screen is the compositor's picture of the
# windows, made in its own time from their pixels: the storm judges what the
# program drew, the windows' own pixels. mutter, on a loaded machine, now and
# then kept on the screen a ball flashing while the window held it at rest
# (a repaint of the program's put the screen right), or showed nothing where
# it had brought the window back, mapped and focused: no fault of the
# program's.
((!COMPOSITED)) || LOOK_AT_WINDOWS=1
# A compositor's X server has no desktop of its own to press on.
((CAUSAL || COMPOSITOR)) || start_backdrop "$DESKTOP_HELPERS/backdrop"
! desktop_opens_menus || skip "the window manager opens a menu where the storm presses beside the window"
# Where the desktop's Alt+F4 cannot close a window, the storm leaves it out
# and says why; the rest of the storm stands without it.
CLOSE_REFUSAL=$(close_refusal key)
[[ -z $CLOSE_REFUSAL ]] || echo "$CLOSE_REFUSAL: the storm presses no Alt+F4"
start_program
started=$SECONDS
while ((EVENTS < STORM_EVENTS)); do
    below 31
    burst $((20 + PICK))
    checkpoint
done
finish
echo "$EVENTS events in $((SECONDS - started)) s"
tell_reach
