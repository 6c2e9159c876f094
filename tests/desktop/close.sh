#!/usr/bin/env bash
# The desktop's close (Alt+F4) on the main window ends the program, with
# status 0, as the exit coin does.
source "$(dirname "$0")/session.sh"
start_session 1024 768
start_orbelo "$1"

xdotool windowactivate --sync "$ORBELO_WINDOW" key alt+F4
status=0
wait_until "the program to end" sh -c "! kill -0 $ORBELO_PID"
wait "$ORBELO_PID" || status=$?
((status == 0)) || fail "exit status $status"
