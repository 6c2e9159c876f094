# A private X server with a window manager, whose screen can be read straight
# from its framebuffer file: far quicker than a screenshot, so a first paint
# is seen within a few milliseconds. Sourced by the start-up benchmark.

set -euo pipefail

DEADLINE_SECONDS=${DEADLINE_SECONDS:-30}
SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()
# Held open and never written: reading it with a timeout is a sleep without
# starting a process.
exec {PAUSE_FD}<> <(:)

# Ends with the message and what the session's programs printed.
fail() {
    echo "startup: $*" >&2
    local log
    for log in "$SESSION_DIR"/*.log; do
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

now_us() {
    echo "${EPOCHREALTIME/./}"
}

# wait_until DESCRIPTION COMMAND...: retries COMMAND every POLL_SECONDS until
# it succeeds or the deadline passes.
POLL_SECONDS=0.002
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + DEADLINE_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        pause "$POLL_SECONDS"
    done
}

start_session() {
    local width=$1 height=$2 displayfd number=""
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${width}x${height}x24" -fbdir "$SESSION_DIR" -nolisten tcp \
        >"$SESSION_DIR/xvfb.log" 2>&1 &
    SESSION_PIDS+=($!)
    read -r -t "$DEADLINE_SECONDS" number <&"$displayfd" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR=$SESSION_DIR/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    read_framebuffer_layout

    openbox --sm-disable >"$SESSION_DIR/openbox.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_until "the window manager" window_manager_running
}

window_manager_running() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]
}

# Xvfb keeps the screen as an XWD file: a header of big-endian 32-bit fields,
# a colour map of 12-byte entries, then the rows, each pixel 4 bytes in the
# order B G R X.
read_framebuffer_layout() {
    FRAMEBUFFER=$SESSION_DIR/Xvfb_screen0
    local fields
    read -r -a fields < <(od -An -v -w80 -tu4 --endian=big -N 80 "$FRAMEBUFFER")
    local header_size=${fields[0]} byte_order=${fields[7]} bits_per_pixel=${fields[11]}
    ((byte_order == 0 && bits_per_pixel == 32)) || fail "unexpected framebuffer layout"
    FRAMEBUFFER_ROW_BYTES=${fields[12]}
    FRAMEBUFFER_DATA=$((header_size + fields[19] * 12))
}

# row_pixels Y X1 X2: the screen's pixels X1..X2 of row Y into the array
# PIXELS, four numbers (B G R X) a pixel.
row_pixels() {
    local offset=$((FRAMEBUFFER_DATA + $1 * FRAMEBUFFER_ROW_BYTES + $2 * 4))
    local length=$((($3 - $2 + 1) * 4))
    read -r -a PIXELS < <(od -An -v -w"$length" -tu1 -j "$offset" -N "$length" "$FRAMEBUFFER")
}
