# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on the session's desktop: started, watched while it runs, and
# its end. Sourced by session.sh.

# start_orbelo COMMAND...: starts the program, on the session's desktop (a
# 1024 x 768 one where the test started none), and waits for its first paint;
# sets ORBELO_PID, ORBELO_WINDOW, the window's place ORBELO_X, ORBELO_Y and
# its device pixel ratio ORBELO_SCALE, and keeps the window as it then
# stands as START_SHOT: the picture later ones are held against. A
# compositing window manager fades a new window in, and the first paint
# seen may be the skin nearly faded in (mutter's, a grey level off): the
# picture kept is one the screen then holds still at.
start_orbelo() {
    ((SESSION_STARTED)) || start_session
    "$@" >"$SESSION_DIR/orbelo.out" 2>&1 &
    ORBELO_PID=$!
    SESSION_PIDS+=("$ORBELO_PID")
    wait_until "the Orbelo window" find_window Orbelo
    ORBELO_WINDOW=$(find_window Orbelo)
    HELP_WINDOW=""
    wait_until "the Orbelo window to be viewable" is_viewable "$ORBELO_WINDOW"
    local width
    read -r ORBELO_X ORBELO_Y width _ < <(window_geometry "$ORBELO_WINDOW")
    ORBELO_SCALE=$((width / 300))
    wait_for_screen "the first paint" "$START_SHOT" window_painted
    wait_for_still_screen "$START_SHOT"
    learn_ball_at_rest
}

alive() {
    runs "$ORBELO_PID"
}

# or_ended COMMAND...: COMMAND succeeds, or the program has ended; for waits
# that must not outlast a program the step under test ended.
or_ended() {
    ! alive || "$@"
}

# while_running WHAT COMMAND...: waits for COMMAND, and fails at once if the
# program ends meanwhile.
while_running() {
    local what=$1
    shift
    wait_until "$what" or_ended "$@"
    alive || fail "the program ended, waiting for $what"
}

# stop_orbelo: the program is stopped, for a test that starts it again.
stop_orbelo() {
    stop_process TERM "$ORBELO_PID"
    local pid others=()
    for pid in "${SESSION_PIDS[@]}"; do
        [[ $pid == "$ORBELO_PID" ]] || others+=("$pid")
    done
    SESSION_PIDS=("${others[@]}")
}

# ends_with_status STATUS: the program ends, within the deadline, with that
# status and with no sanitizer report. LeakSanitizer's scan at the end stops
# every thread through ptrace, and its tracer now and then dies on a busy
# machine ("Tracer caught signal 11"): the run's leaks are then unknown,
# which is told, not counted against the program.
ends_with_status() {
    local status=0
    wait_until "the program to end" ended
    wait "$ORBELO_PID" || status=$?
    check_sanitizers
    if ((status != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$SESSION_DIR/orbelo.out"; then
        echo "LeakSanitizer could not scan the program's end: its leaks are unchecked this time" >&2
        return
    fi
    ((status == $1)) || fail "the program ended with status $status, not $1"
}

ended() {
    ! alive
}

check_sanitizers() {
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehavior' "$SESSION_DIR/orbelo.out"; then
        fail "a sanitizer reported"
    fi
}
