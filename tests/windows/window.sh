#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# orbelo.exe under wine opens its 300 x 200 window titled "Orbelo", without
# a frame, centred on the work area, with its picture and a taskbar entry, and
# draws the numbers in Isabella, the face that travels beside the program:
# the prefix offers only wine's fonts and DejaVu (see fonts.conf).
# (tests/desktop/window.sh checks the window's icons too; wine gives the
# desktop only a 16 px one, whatever icons the program sets.)
#   window.sh ORBELO.EXE
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
export ORBELO_EXE=$1
start_session 1024 768
start_orbelo "$(dirname "$0")/orbelo-under-wine"

check_size_and_place
wait_until "the window manager to manage the window" has_wm_state "$ORBELO_WINDOW"
toplevel=$(toplevel_geometry "$ORBELO_WINDOW")
[[ $toplevel == "$ORBELO_X $ORBELO_Y 300 200" ]] || fail "the window manager's frame around the window: $toplevel"
[[ $(xprop -id "$ORBELO_WINDOW" _NET_WM_NAME) == *'= "Orbelo"' ]] || fail "title"
state=$(xprop -id "$ORBELO_WINDOW" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* ]] || fail "the main window has no taskbar entry: $state"

# The face: the ink of the "100" shown at start, cut out of the metal, has
# the shape of "100" drawn in Isabella, and not that of "100" in the serif
# that stands in without it. Shapes are compared at one size, the share of
# pixels where they differ; renderers differ in their edges, faces in their
# strokes (Isabella about 0.12 off, DejaVu Serif about 0.4).
# face_mask OUTPUT PICTURE...: the black-and-white shape of the picture's ink.
face_mask() {
    local output=$1
    shift
    convert "$@" -colorspace Gray -threshold 30% -trim +repage -resize '60x40!' -threshold 50% "$output"
}
drawn() {
    face_mask "$2" -background white -fill black -font "$1" -pointsize 48 label:100
}
drawn /usr/share/fonts/truetype/isabella/Isabella.ttf "$SESSION_DIR/isabella.png"
drawn /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf "$SESSION_DIR/serif.png"
face_mask "$SESSION_DIR/digits.png" "$SESSION_DIR/start.png" -crop "$(region 110 65 80 65)" +repage
apart() {
    convert "$1" "$2" -compose difference -composite -format '%[fx:int(100*mean)]' info:
}
from_isabella=$(apart "$SESSION_DIR/digits.png" "$SESSION_DIR/isabella.png")
from_serif=$(apart "$SESSION_DIR/digits.png" "$SESSION_DIR/serif.png")
((from_isabella <= 20 && from_isabella < from_serif)) ||
    fail "the numbers are not in Isabella: ${from_isabella}% of their shape off Isabella's, ${from_serif}% off the serif's"
