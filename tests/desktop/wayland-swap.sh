#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The help window and back, on a real Wayland compositor with no X server:
# F swaps the main window for the help window, V swaps back, and neither may
# leave the desktop empty for a moment. Wayland gives a client no way to ask
# whether a window is on the screen; the program's own protocol log (every
# request it sent and every event it handled, WAYLAND_DEBUG) shows it: for
# each window taken away, the window that takes its place must have had its
# first frame committed, and that frame presented (a frame callback done),
# before the old window's toplevel, shell surface or surface was destroyed
# or its buffer dropped.
#   wayland-swap.sh PROGRAM mutter|kwin [KWIN_POINTER]
# Each run has its own compositor, headless, on its own D-Bus session bus
# and runtime folder. The pointer is driven through the compositor's own
# remote input; where the compositor placed a window is read from the
# pointer events the program was sent.
program=$(realpath "$1")
compositor=$2
kwin_pointer=${3:-}
# The session's waits, failures, skips and clean-up, with no X server: the
# compositor is started here, native (ORBELO_WM names it in the messages).
ORBELO_WM=$compositor-native DEADLINE_SECONDS=60
source "$(dirname "$0")/lib/session.sh"
python=/usr/bin/python3
rounds=3

# The screen is only a little larger than a window: wherever the compositor
# places one, wholly on the screen, it covers the screen's middle.
screen_width=320 screen_height=240
# Points inside the coins, in window coordinates.
help_coin=(30 170)   # F, on the main window
back_plate=(240 185) # V, on the help window
log=$SESSION_DIR/wayland.log

# --- what the test needs --------------------------------------------------
[[ -x $program ]] || fail "no program at $1"
for tool in dbus-daemon "$python"; do
    command -v "$tool" >/dev/null || skip "$tool is missing (packages dbus, python3)"
done
case $compositor in
mutter)
    command -v mutter >/dev/null || skip "mutter is missing (package mutter)"
    mutter --help 2>&1 | grep -q -- --headless || skip "this mutter cannot run headless"
    "$python" -c 'import dbus' 2>/dev/null || skip "python3-dbus is missing"
    ;;
kwin)
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is missing (package kwin-wayland)"
    [[ -n $kwin_pointer && -x $kwin_pointer ]] ||
        skip "the kwin pointer helper was not built (packages libwayland-bin, libwayland-dev, plasma-wayland-protocols)"
    ;;
*) fail "unknown compositor $compositor" ;;
esac

# --- a private session ----------------------------------------------------
unset DISPLAY WAYLAND_SOCKET XAUTHORITY DESKTOP_SESSION
export XDG_RUNTIME_DIR=$SESSION_DIR/runtime HOME=$SESSION_DIR/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
# No settings daemon: mutter's settings stay in memory.
export GSETTINGS_BACKEND=memory
start_bus

export WAYLAND_DISPLAY=orbelo-test
case $compositor in
mutter)
    mutter --wayland --headless --no-x11 --wayland-display "$WAYLAND_DISPLAY" \
        --virtual-monitor "${screen_width}x${screen_height}" >"$SESSION_DIR/wm.log" 2>&1 &
    ;;
kwin)
    # kwin_wayland carries a file capability that a container may not be
    # able to grant; a copy carries none.
    cp /usr/bin/kwin_wayland "$SESSION_DIR/kwin_wayland"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$SESSION_DIR/kwin_wayland" --virtual --no-lockscreen \
        --socket "$WAYLAND_DISPLAY" --width "$screen_width" --height "$screen_height" \
        >"$SESSION_DIR/wm.log" 2>&1 &
    ;;
esac
WM_PID=$! WM_SIGNAL=TERM
compositor_listens() {
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]
}
wait_until "$compositor listening" wm_alive_and compositor_listens

# The pointer helper stays for the whole test: its commands in, one "ok" out
# for each.
mkfifo "$SESSION_DIR/pointer-in" "$SESSION_DIR/pointer-out"
case $compositor in
mutter)
    remote_desktop_ready() {
        [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop 2>/dev/null) == *'boolean true'* ]]
    }
    wait_until "mutter's remote desktop on the bus" wm_alive_and remote_desktop_ready
    "$python" "$DESKTOP_TESTS/mutter-pointer.py" <"$SESSION_DIR/pointer-in" >"$SESSION_DIR/pointer-out" \
        2>"$SESSION_DIR/pointer.log" &
    ;;
kwin)
    "$kwin_pointer" <"$SESSION_DIR/pointer-in" >"$SESSION_DIR/pointer-out" 2>"$SESSION_DIR/pointer.log" &
    ;;
esac
SESSION_PIDS+=($!)
# Opened both ways, the pipes never block the test if the helper is gone.
exec {pointer_in}<>"$SESSION_DIR/pointer-in" {pointer_out}<>"$SESSION_DIR/pointer-out"
answer=
read -r -t "$DEADLINE_SECONDS" -u "$pointer_out" answer || true
[[ $answer == ready ]] || fail "the pointer helper did not start"

pointer() {
    echo "$*" >&"$pointer_in"
    answer=
    read -r -t "$DEADLINE_SECONDS" -u "$pointer_out" answer || true
    [[ $answer == ok ]] || fail "the pointer helper did not do \"$*\": $answer"
}

# --- the program, and what its log says -----------------------------------
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$program" >"$SESSION_DIR/orbelo.out" 2>"$log" &
ORBELO_PID=$!
SESSION_PIDS+=("$ORBELO_PID")

protocol() { "$python" "$DESKTOP_TESTS/wayland-log.py" "$log" "$@"; }

# TITLE SHOWN ENDED ONSCREEN, as wayland-log.py writes it.
window_is() {
    alive || fail "the program stopped"
    grep -qx "$1 [0-9]* $2 $3" <<<"$(protocol windows)"
}

# The latest pointer event since line AFTER, if any: sets title (the
# window's, "-" for none), px, py.
pointer_moved() {
    local x y
    read -r title x y < <(protocol pointer "$1") || return 1
    printf -v px %.0f "$x"
    printf -v py %.0f "$y"
}

# The latest pointer event since line AFTER has the pointer on WINDOW, and
# not at its corner (where a window at the screen's corner meets the
# pointer on its way to the screen's middle).
pointer_over() {
    pointer_moved "$2" && [[ $title == "$1" ]] && ((px > 0 || py > 0))
}

# Puts the pointer on WINDOW's point X Y. The screen's middle is on the
# window; from there, the pointer events the program was sent tell where
# the pointer is, and so how far it has still to go. A move does not always
# arrive where it was aimed (mutter zooms a new window in, and an event
# sent mid-zoom tells a place on the zoomed window; a window that comes
# under the still pointer is told where it is), so it is aimed again from
# where it arrived.
aim() {
    local window=$1 x=$2 y=$3 after tries steps
    for ((tries = 1; tries <= 5; tries++)); do
        after=$(protocol lines)
        pointer corner
        pointer move $((screen_width / 2)) $((screen_height / 2))
        wait_until "pointer over $window" pointer_over "$window" "$after"
        for ((steps = 1; steps <= 10; steps++)); do
            [[ $title == "$window" ]] || break
            ((px == x && py == y)) && return 0
            after=$(protocol lines)
            pointer move $((x - px)) $((y - py))
            wait_until "pointer events for a move" pointer_moved "$after"
        done
    done
    fail "the pointer did not stay on $window's point $x,$y"
}

click() {
    pointer press
    pointer release
}

wait_until "the main window on the screen" window_is Orbelo 0 1
# mutter adds the pointer it makes for the remote input to the seat only
# once that pointer has first moved, and the program takes it when told; a
# move made before then is told to no one, and the pointer rests unseen over
# the window (seen on a loaded machine).
pointer corner
wait_until "the program holding the seat's pointer" protocol pointer-taken
for ((round = 1; round <= rounds; round++)); do
    aim Orbelo "${help_coin[@]}"
    click
    wait_until "help window in place of the main window (round $round)" window_is Orbelo "$round" 0
    wait_until "help window on the screen (round $round)" window_is Ayuda "$((round - 1))" 1
    aim Ayuda "${back_plate[@]}"
    click
    wait_until "main window in place of the help window (round $round)" window_is Ayuda "$round" 0
    wait_until "main window on the screen (round $round)" window_is Orbelo "$round" 1
done

# Every handover the rounds made, and none other.
verdict=$(protocol handovers) && status=0 || status=$?
echo "$verdict"
handovers=$(grep -c . <<<"$verdict" || true)
((handovers == 2 * rounds)) || fail "$((2 * rounds)) handovers made, $handovers found in the log"
((status == 0)) || fail "a window was taken away before the next one was on the screen"
echo "ok: $handovers handovers under $compositor, none leaving the desktop empty"
