# A private X server with a real window manager for one desktop test.
# Sourced by the tests; every wait has a deadline, none is a bare sleep.

set -euo pipefail

DEADLINE_SECONDS=${DEADLINE_SECONDS:-30}
SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()

fail() {
    echo "FAIL: $*" >&2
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

# wait_until DESCRIPTION COMMAND...: retries COMMAND until it succeeds or the
# deadline passes.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + DEADLINE_SECONDS))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.05
    done
}

start_session() {
    local width=${1:-1024} height=${2:-768}
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${width}x${height}x24" -nolisten tcp \
        >"$SESSION_DIR/xvfb.log" 2>&1 &
    SESSION_PIDS+=($!)
    local number=""
    read -r -t "$DEADLINE_SECONDS" number <&"$displayfd" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY

    openbox --sm-disable >"$SESSION_DIR/openbox.log" 2>&1 &
    SESSION_PIDS+=($!)
    # openbox ignores windows mapped while it is still starting: wait until it
    # has framed a probe window.
    xmessage -name probe probe &
    local probe=$!
    wait_until "the window manager" probe_is_framed
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
}

probe_is_framed() {
    local id
    id=$(xdotool search --classname '^probe$' | head -n 1) || return 1
    [[ -n $id ]] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='
}

# start_orbelo BINARY: starts it and sets ORBELO_PID and ORBELO_WINDOW.
start_orbelo() {
    "$1" >"$SESSION_DIR/orbelo.out" 2>&1 &
    ORBELO_PID=$!
    SESSION_PIDS+=("$ORBELO_PID")
    wait_until "the Orbelo window" find_window Orbelo
    ORBELO_WINDOW=$(find_window Orbelo)
    wait_until "the Orbelo window to be viewable" is_viewable "$ORBELO_WINDOW"
}

find_window() {
    local id
    id=$(xdotool search --all --pid "$ORBELO_PID" --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $id ]] && echo "$id"
}

is_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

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

# mean_brightness PNG X Y W H: mean grey level 0..255 of a region.
mean_brightness() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format '%[fx:int(255*mean)]' info:
}
