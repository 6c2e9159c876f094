#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Without the packaged face for the numbers, the program still starts and
# shows its window and its number, in the generic face.
source "$(dirname "$0")/session.sh"
cat >"$SESSION_DIR/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>FONT_CACHE</cachedir>
</fontconfig>
CONF
sed -i "s|FONT_CACHE|$SESSION_DIR/fontcache|" "$SESSION_DIR/fonts.conf"
export FONTCONFIG_FILE=$SESSION_DIR/fonts.conf
[[ $(fc-match Isabella) != *Isabella* ]] || fail "the test's font set still has Isabella"
start_session 1024 768
start_orbelo "$1"

# The player still reads the number: where the window writes it, the ball
# carries ink that the bare picture of the ball lacks (a mean difference
# near 15 of 255 with the digits; none without).
ink=$(difference_from_picture "$SESSION_DIR/start.png" 100 60 110 75 bola 40 50)
((ink >= 5)) || fail "no number on the ball (ink $ink)"
