#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# F and V swap the two windows without a moment when neither is on the
# screen (a compositor would show the desktop for a frame): in the X
# server's own order, the window being opened is mapped on the screen (its
# frame, where the desktop gives it one) before the other is unmapped.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# Every map and unmap among the screen's top-level windows, and the notices a
# client sends the desktop when it takes a window off, in the server's order.
events=$SESSION_DIR/root.events
stdbuf -oL xev -root -event substructure -event property >"$events" 2>&1 &
SESSION_PIDS+=($!)
listening() {
    xprop -root -f _ORBELO_TEST_MARK 8s -set _ORBELO_TEST_MARK "$1"
    grep -q '_ORBELO_TEST_MARK' "$events"
}
wait_until "the event log to listen" listening mark

# order_of TYPE WINDOW: the place in the log, from line $since on, of the
# first TYPE event about WINDOW, or nothing.
since=0
order_of() {
    awk -v type="$1" -v window="$2" -v since="$since" '
        NR <= since {next}
        /^[A-Za-z]+ event,/ {n++; kind=$1}
        kind == type && /^    event / && $4 == window"," {print n; exit}' "$events"
}

# handed_over FROM TO: TO's top level was mapped before FROM was unmapped.
handed_over() {
    local from to mapped unmapped
    from=$(printf '0x%x' "$1") to=$(top_level "$2")
    mapped=$(order_of MapNotify "$to") unmapped=$(order_of UnmapNotify "$from")
    [[ -n $mapped && -n $unmapped ]] || fail "no map of $to or unmap of $from in the log"
    ((mapped < unmapped)) || fail "$from was unmapped before $to was mapped: the place was empty"
}

open_help
handed_over "$ORBELO_WINDOW" "$HELP_WINDOW"

since=$(wc -l <"$events")
back_from_help
handed_over "$HELP_WINDOW" "$ORBELO_WINDOW"
