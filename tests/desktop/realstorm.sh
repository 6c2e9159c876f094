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
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
source "$(dirname "$0")/realstorm-look.sh"
export LANG=C.UTF-8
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
trap 'status=$?; ((status == 0)) || tell_replay; end_session' EXIT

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

# pick_point: sets X and Y, window coordinates, to a point for the pointer:
# mostly on the window, now and then off it, and seldom on the minimise or
# the exit coin: a click there takes the window away for the rest of the
# burst.
pick_point() {
    below 1000
    if ((PICK < 15)); then
        point_in "${COIN_M[@]}"
    elif ((PICK < 20)); then
        point_in "${COIN_S[@]}"
    elif ((PICK < 300)); then
        until point_in -40 -40 380 280 && ! in_place 0 0 300 200; do :; done
    else
        until point_in 0 0 300 200 && ! in_place "${COIN_M[@]}" && ! in_place "${COIN_S[@]}"; do :; done
    fi
}

# point_in X Y W H: sets X and Y to a point of that window place.
point_in() {
    below "$3" && X=$(($1 + PICK))
    below "$4" && Y=$(($2 + PICK))
}

# in_place X Y W H: the point X, Y lies in that window place.
in_place() {
    ((X >= $1 && X < $1 + $3 && Y >= $2 && Y < $2 + $4))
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

# count_press: a press at X, Y with every button up may start the command
# of the coin there, on the window that may be shown (both stand in one
# place); a press joining buttons already down starts nothing.
count_press() {
    ((${#HELD[@]} == 0)) || return 0
    if [[ -n ${MAYBE_SHOWN[main]:-} ]]; then
        in_place "${COIN_M[@]}" && CAUSES[minimise]=$((${CAUSES[minimise]:-0} + 1))
        in_place "${COIN_S[@]}" && CAUSES[exit]=1
        in_place "${COIN_F[@]}" && CAUSES[help]=1 MAYBE_SHOWN[help]=1
    fi
    if [[ -n ${MAYBE_SHOWN[help]:-} ]]; then
        in_place "${PLATE_V[@]}" && CAUSES[main]=1 MAYBE_SHOWN[main]=1
    fi
    return 0
}

free_button() {
    local free=() b
    for b in 1 2 3; do
        [[ -n ${HELD[b]:-} ]] || free+=("$b")
    done
    ((${#free[@]})) || return 1
    below ${#free[@]}
    BUTTON=${free[PICK]}
}

held_button() {
    local held=("${!HELD[@]}")
    ((${#held[@]})) || return 1
    below ${#held[@]}
    BUTTON=${held[PICK]}
}

press() {
    pick_point
    pointer_to_point
    MOUSE+=("mousedown $BUTTON")
    count_press
    HELD[BUTTON]=1
    note "press $BUTTON at ($X,$Y)"
}

release() {
    pick_point
    pointer_to_point
    MOUSE+=("mouseup $BUTTON")
    unset "HELD[BUTTON]"
    note "release $BUTTON at ($X,$Y)"
}

move() {
    pick_point
    pointer_to_point
    note "move to ($X,$Y)"
}

click() {
    pick_point
    pointer_to_point
    MOUSE+=("mouseclick $BUTTON")
    count_press
    note "click $BUTTON at ($X,$Y)"
}

# Two clicks well inside the double-click time (400 ms unless a desktop
# says otherwise).
double_click() {
    pick_point
    pointer_to_point
    below 150
    MOUSE+=("mouseclick $BUTTON" "usleep $(((20 + PICK) * 1000))" "mouseclick $BUTTON")
    # The first click may bring the other window under the second.
    count_press
    count_press
    note "double click $BUTTON at ($X,$Y), $((20 + PICK)) ms apart"
}

drag_off() {
    pick_point
    pointer_to_point
    MOUSE+=("mousedown $BUTTON")
    count_press
    local from="($X,$Y)"
    until pick_point && ((X < 0 || X >= 300 || Y < 0 || Y >= 200)); do :; done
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
minimise() {
    send_mouse
    shown_window || return 0
    xdotool windowminimize "$SHOWN_ID" 2>/dev/null || true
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
        if ((PICK < 380)); then press
        elif ((PICK < 560)); then click
        elif ((PICK < 680)); then double_click
        elif ((PICK < 840)); then move
        elif ((PICK < 990)); then drag_off
        else minimise
        fi
    elif ((PICK < 200)); then
        if free_button; then press; else move; fi
    elif ((PICK < 620)); then
        held_button && release
    elif ((PICK < 720)); then
        if free_button; then double_click; else move; fi
    elif ((PICK < 790)); then
        if [[ -z $THIEF_PID ]]; then steal_focus_mid_press; else move; fi
    elif ((PICK < 800)); then
        minimise
    else
        move
    fi
}

# The player lets go of every button and takes the pointer off the window.
let_go() {
    while held_button; do
        release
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
        if ((PICK == 0 && CLOSE_BY_KEY)); then
            below 2
            if ((PICK == 0)) && free_button; then
                press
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
    X=150 Y=100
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
        wait_until "the program's windows to settle or the program to end" ended_or_settled
        if ! program_alive; then
            program_ended
            return
        fi
        if [[ -n $MINIMISED ]]; then
            check_minimised
            restore
        fi
        if ! barrier "$shot"; then
            program_ended
            return
        fi
        wait_until "the program's windows to settle or the program to end" ended_or_settled
        if ! program_alive; then
            program_ended
            return
        fi
        [[ -n $MINIMISED ]] || break
    done
    check_switch "$shown_before"
    at_rest "$shot" || wait_for_screen "every control at rest" "$shot" ended_or_at_rest
    program_alive || {
        program_ended
        return
    }
    check_sanitizers
    forget_causes
    mark "-- checked: $(describe_windows), at rest"
}

ended_or_settled() {
    ! program_alive || windows_settled
}

ended_or_at_rest() {
    ! program_alive || at_rest "$1"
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
    ! program_alive || shown_window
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

check_sanitizers() {
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehavior' "$SESSION_DIR/orbelo.out"; then
        fail "a sanitizer reported"
    fi
}

# check_end STATUS: the program ended as it should, with status 0 and no
# sanitizer report. LeakSanitizer's scan at the end stops every thread
# through ptrace, and its tracer now and then dies on a busy machine
# ("Tracer caught signal 11"): the run's leaks are then unknown, which is
# told, not counted against the program.
check_end() {
    check_sanitizers
    if (($1 != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$SESSION_DIR/orbelo.out"; then
        echo "LeakSanitizer could not scan the program's end: its leaks are unchecked this time" >&2
        return
    fi
    (($1 == 0)) || fail "the program ended with status $1"
}

# The program ended: only a press on the exit coin may have done it, with
# status 0. It is started again for the rest of the storm.
program_ended() {
    local status=0
    wait "$ORBELO_PID" || status=$?
    [[ -n ${CAUSES[exit]:-} ]] || ((!CAUSAL)) || fail "the program ended (status $status) with no press on the exit coin"
    check_end "$status"
    note "the program ended; it is started again"
    reached "ends and new starts"
    start_program
}

start_program() {
    start_orbelo "$PROGRAM"
    HELP_WINDOW=""
    SHOWN=main
    forget_causes
}

# The last event: the desktop's close on the main window, or its exit coin.
finish() {
    if [[ $SHOWN == help ]]; then
        X=150 Y=179
        pointer_to_point
        MOUSE+=("mouseclick 1")
        send_mouse
        note "click 1 on the plate V to go back"
        wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
    fi
    below 2
    if ((PICK == 0 && CLOSE_BY_KEY)); then
        close_from_desktop key "$ORBELO_WINDOW"
        note "Alt+F4 on the main window"
    else
        X=267 Y=170
        pointer_to_point
        MOUSE+=("mouseclick 1")
        send_mouse
        note "click 1 on the exit coin"
    fi
    local status=0
    wait_until "the program to end" sh -c "! kill -0 $ORBELO_PID"
    wait "$ORBELO_PID" || status=$?
    check_end "$status"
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
! desktop_opens_menus || fail "$ORBELO_WM opens a menu where the storm presses beside the window"
# Where the desktop's Alt+F4 cannot close a window, the storm leaves it out
# (and says why).
CLOSE_BY_KEY=1
desktop_can_close key || CLOSE_BY_KEY=0
learn_rest_pictures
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
