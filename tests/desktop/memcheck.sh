#!/usr/bin/env bash
# Under valgrind memcheck, a run that starts, rolls, visits the help window
# and ends with the exit coin loses no memory from the program's own code.
# (Qt, fontconfig and the X libraries keep caches for the process's life;
# only leaks whose allocation passes through Orbelo's code count.)
DEADLINE_SECONDS=180
source "$(dirname "$0")/session.sh"
start_session 1024 768
log=$SESSION_DIR/memcheck.log
valgrind=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40 --log-file="$log")
start_orbelo "${valgrind[@]}" "$1"

click() {
    pointer_to "$1" "$2"
    xdotool click "${3:-1}"
}
# The metal below the numbers: about 55 at rest, 170 in the flash.
shows_the_ball() { (($(mean_brightness "$1" 115 135 70 25) < 110)); }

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
# the blank line.
ours=$(awk -v binary="$(realpath "$1")" '
    /definitely lost in loss record/ {record = $0; inside = 1; next}
    inside && /^==[0-9]+== *$/ {inside = 0; if (mine) print record; mine = 0; next}
    inside && index($0, "(in " binary ")") {mine = 1}
    inside && /\((program|orbelo|ayuda|ball|imagebutton|captionlabel|skinnedwindow|mousedispatch|picture|runtime|taskbar|windowsystem|errorreport|rollrules|clockseededrandom|main)\.cpp:[0-9]+\)/ {mine = 1}
' "$log")
[[ -z $ours ]] || fail "memory lost by the program's own code: $ours (see $log)"
grep -q 'ERROR SUMMARY' "$log" || fail "valgrind wrote no summary"
