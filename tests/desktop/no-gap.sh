#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# F and V swap the two windows without a moment when neither is on the
# screen (a compositor would show the desktop for a frame): in the X
# server's own order, the window being opened is mapped on the screen (its
# frame, where the desktop gives it one) before the other is unmapped.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window-checks.sh"
start_session 1024 768
start_orbelo "$1"
wait_for_skin "$SESSION_DIR/skin.png"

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

# The window's ancestor that is a child of the root window: what the
# desktop maps to show it.
top_level() {
    local window=$1 parent
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}') &&
        [[ $parent != "$(xwininfo -root | awk '/Window id:/ {print $4}')" ]]; do
        window=$parent
    done
    printf '0x%x' "$window"
}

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

press_and_drag_off 30 170
wait_until "the help window" find_window Ayuda
help=$(find_window Ayuda)
wait_until "the help window to be viewable" is_viewable "$help"
wait_until "the main window to be hidden" is_unmapped "$ORBELO_WINDOW"
handed_over "$ORBELO_WINDOW" "$help"

since=$(wc -l <"$events")
press_and_drag_off 150 180
wait_until "the main window to come back" is_viewable "$ORBELO_WINDOW"
wait_until "the help window to be hidden" is_unmapped "$help"
handed_over "$help" "$ORBELO_WINDOW"
