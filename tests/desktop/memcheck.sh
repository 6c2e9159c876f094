#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under valgrind memcheck, a run that starts, rolls, visits the help window
# and ends with the exit coin loses no memory allocated by the program's own
# code.
DEADLINE_SECONDS=180
source "$(dirname "$0")/session.sh"
start_session 1024 768
log=$SESSION_DIR/memcheck.log
# Full source paths tell the program's frames from the libraries'.
valgrind=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40
    --fullpath-after= --log-file="$log")
start_orbelo "${valgrind[@]}" "$1"

click() {
    pointer_to "$1" "$2"
    xdotool click "${3:-1}"
}
# The metal below the numbers, against what it was at start: the flash is
# far brighter (about 100 at rest, 190 in the flash).
ball_at_rest=$(mean_brightness "$SESSION_DIR/start.png" "${BALL_METAL[@]}")
shows_the_ball() { (($(mean_brightness "$1" "${BALL_METAL[@]}") < ball_at_rest + 40)); }

click 150 150
wait_for_screen "the ball after a roll" "$SESSION_DIR/rolled.png" shows_the_ball
click 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the main window to be unmapped" is_unmapped "$ORBELO_WINDOW"
click 150 180
wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
click 268 170

wait_until "the program to end" sh -c "! kill -0 $ORBELO_PID"
status=0
wait "$ORBELO_PID" || status=$?
((status == 0)) || fail "exit status $status"

# A leak record is a "definitely lost" line and the stack under it, up to
# the blank line. A leak is the program's own when its code made the
# allocation: the first frame past the allocator is Orbelo's. (Qt keeps
# some objects for the process's life, e.g. the D-Bus thread its
# accessibility bridge starts, sometimes with Orbelo's code further down
# the stack; those are Qt's.)
ours=$(awk -v binary="$(realpath "$1")" -v sources="$(realpath "$(dirname "$0")/../..")/" '
    /definitely lost in loss record/ {record = $0; inside = 1; allocator = 1; mine = 0; next}
    inside && /^==[0-9]+== *$/ {inside = 0; if (mine) print record; next}
    inside {record = record "\n" $0}
    inside && allocator && !/vgpreload/ {
        allocator = 0
        if (index($0, "(in " binary ")") || index($0, "(" sources)) mine = 1
    }
' "$log")
[[ -z $ours ]] || fail "memory lost by the program's own code:
$ours"
grep -q 'ERROR SUMMARY' "$log" || fail "valgrind wrote no summary"
