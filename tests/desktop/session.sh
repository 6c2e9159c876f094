# A private X server with a real window manager for one desktop test.
# Sourced by the tests; every wait has a deadline, none is a bare sleep.

set -euo pipefail

DEADLINE_SECONDS=${DEADLINE_SECONDS:-30}
POLL_SECONDS=${POLL_SECONDS:-0.05}
# Further arguments for the X server, set before start_session.
XVFB_ARGS=()
SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()
# Held open and never written: reading it with a timeout is a sleep without
# starting a process.
exec {PAUSE_FD}<> <(:)

# Ends with the message and the tail of what the session's programs printed.
fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$SESSION_DIR"/*.log "$SESSION_DIR"/*.out; do
        [[ -s $log ]] && { echo "--- ${log##*/}"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

end_session() {
    local pid
    for pid in "${SESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${SESSION_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$SESSION_DIR"
}
trap end_session EXIT

pause() {
    read -r -t "$1" -u "$PAUSE_FD" || true
}

# wait_until DESCRIPTION COMMAND...: retries COMMAND every POLL_SECONDS until
# it succeeds or the deadline passes.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + DEADLINE_SECONDS))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        pause "$POLL_SECONDS"
    done
}

start_session() {
    local width=${1:-1024} height=${2:-768}
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${width}x${height}x24" -nolisten tcp "${XVFB_ARGS[@]}" \
        >"$SESSION_DIR/xvfb.log" 2>&1 &
    SESSION_PIDS+=($!)
    local number=""
    read -r -t "$DEADLINE_SECONDS" number <&"$displayfd" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY

    openbox --sm-disable >"$SESSION_DIR/openbox.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_until "the window manager to claim the screen" \
        has_property 'window id' -root _NET_SUPPORTING_WM_CHECK
    # openbox still ignores windows mapped while it finishes starting: wait
    # until it has framed a probe window, mapping a new probe now and then in
    # case one went unseen.
    wait_until "the window manager to frame a window" probe_is_framed
}

probe_is_framed() {
    local probe id framed=1
    xmessage -name probe probe &
    probe=$!
    local deadline=$((SECONDS + 2))
    while ((SECONDS < deadline)); do
        id=$(xdotool search --classname '^probe$' 2>/dev/null | head -n 1)
        if [[ -n $id ]] && has_property '=' -id "$id" _NET_FRAME_EXTENTS; then
            framed=0
            break
        fi
        pause 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return $framed
}


# start_orbelo COMMAND...: starts the program and sets ORBELO_PID,
# ORBELO_WINDOW and the window's place ORBELO_X, ORBELO_Y.
start_orbelo() {
    "$@" >"$SESSION_DIR/orbelo.out" 2>&1 &
    ORBELO_PID=$!
    SESSION_PIDS+=("$ORBELO_PID")
    wait_until "the Orbelo window" find_window Orbelo
    ORBELO_WINDOW=$(find_window Orbelo)
    wait_until "the Orbelo window to be viewable" is_viewable "$ORBELO_WINDOW"
    read -r ORBELO_X ORBELO_Y _ _ < <(window_geometry "$ORBELO_WINDOW")
    wait_for_screen "the first paint" "$SESSION_DIR/start.png" is_painted
}

# The skin is on the screen: the window is not the black of the root window.
is_painted() {
    (($(mean_brightness "$1" 0 0 300 200) > 60))
}

find_window() {
    local id
    id=$(xdotool search --all --pid "$ORBELO_PID" --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $id ]] && echo "$id"
}

# has_property TEXT XPROP_ARGUMENTS...: what xprop prints holds TEXT.
# (No "| grep -q" here: under pipefail its early exit fails the pipeline.)
has_property() {
    local text=$1
    shift
    [[ $(xprop "$@" 2>/dev/null) == *"$text"* ]]
}

is_viewable() {
    [[ $(xwininfo -id "$1") == *'Map State: IsViewable'* ]]
}

is_unmapped() {
    [[ $(xwininfo -id "$1") == *'Map State: IsUnMapped'* ]]
}

is_iconic() {
    has_property 'window state: Iconic' -id "$1" WM_STATE
}

# window_point X Y: moves the pointer to a point of the main window.
pointer_to() {
    xdotool mousemove $((ORBELO_X + $1)) $((ORBELO_Y + $2))
}

# press_and_drag_off X Y [BUTTON]: presses a point of the window, drags the
# pointer off the window and lets go there.
press_and_drag_off() {
    local button=${3:-1}
    pointer_to "$1" "$2"
    xdotool mousedown "$button"
    pointer_to -40 250
    xdotool mouseup "$button"
}

# Coin places in window coordinates.
COIN_M=(236 0 64 60)
COIN_F=(0 136 60 64)
COIN_S=(235 140 65 60)
MARKER=(0 0 60 60)
BALL=(60 10 180 180)

# window_geometry ID: prints "X Y WIDTH HEIGHT" of the client area on screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF}
        END {print x, y, w, h}'
}

screenshot() {
    import -window root "$1"
}

# Regions are given in window coordinates; ORBELO_X and ORBELO_Y place the
# window on the screen.
region() {
    echo "$3x$4+$((ORBELO_X + $1))+$((ORBELO_Y + $2))"
}

# mean_brightness PNG X Y W H: mean grey level 0..255 of a window region.
mean_brightness() {
    convert "$1" -crop "$(region "$2" "$3" "$4" "$5")" +repage -colorspace Gray -format '%[fx:int(255*mean)]' info:
}

# pixels_hash PNG X Y W H: a signature of a window region's pixels.
pixels_hash() {
    convert "$1" -crop "$(region "$2" "$3" "$4" "$5")" +repage -format '%#' info:
}

# wait_for_screen DESCRIPTION PNG PREDICATE...: takes screenshots into PNG
# until PREDICATE PNG succeeds.
wait_for_screen() {
    local what=$1 png=$2
    shift 2
    shot_and_check() { screenshot "$png" && "$@" "$png"; }
    wait_until "$what" shot_and_check "$@"
}
