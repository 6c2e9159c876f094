# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A private X server with a window manager (the desktop tests' session),
# whose screen can be read straight from its framebuffer file: far quicker
# than a screenshot, so a first paint is seen within a few milliseconds.
# Sourced by the start-up benchmark.

source "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/lib/session.sh"

POLL_SECONDS=0.002
XVFB_ARGS=(-fbdir "$SESSION_DIR")

now_us() {
    echo "${EPOCHREALTIME/./}"
}

# A desktop always has a session bus. Without one, Qt's accessibility bridge
# asks libdbus for one at every start, and libdbus forks to look for
# dbus-launch: a cost no player pays.
start_bench_session() {
    start_session "$1" "$2"
    export XDG_RUNTIME_DIR=$SESSION_DIR/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    start_bus HOME="$SESSION_DIR/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    read_framebuffer_layout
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
