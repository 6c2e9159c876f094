#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under valgrind memcheck, a run that starts, rolls, visits the help window
# and ends with the exit coin loses no memory allocated by the program's own
# code.
DEADLINE_SECONDS=180
source "$(dirname "$0")/lib/session.sh"
log=$SESSION_DIR/memcheck.log
# Full source paths tell the program's frames from the libraries'.
valgrind=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40
    --fullpath-after= --log-file="$log")
start_orbelo "${valgrind[@]}" "$1"

click BALL
wait_for_roll
click F
help_shows
click V
main_is_back
click S
ends_with_status 0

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
