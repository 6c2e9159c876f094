#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# At a device pixel ratio of 2 the window is 600 x 400 device pixels and its
# pictures are the drawings made at twice the size: sharper than the 1x
# window blown up to the same size.
source "$(dirname "$0")/lib/session.sh"
start_session 1400 900

# Edge energy: the spread of a Laplacian-filtered grey image.
sharpness() {
    convert "$1" -colorspace Gray -define convolve:scale='!' -morphology Convolve Laplacian:0 \
        -format '%[fx:int(100000*standard_deviation)]' info:
}

start_orbelo "$1"
crop "$START_SHOT" WINDOW "$SESSION_DIR/1x.png"
convert "$SESSION_DIR/1x.png" -filter Triangle -resize 200% "$SESSION_DIR/blown-up.png"
stop_orbelo

QT_SCALE_FACTOR=2 start_orbelo "$1"
read -r _ _ width height < <(window_geometry "$ORBELO_WINDOW")
[[ "$width x $height" == "600 x 400" ]] || fail "window is $width x $height device pixels"
# The same picture at ratio 2.
crop "$START_SHOT" WINDOW "$SESSION_DIR/ratio2.png"

blown=$(sharpness "$SESSION_DIR/blown-up.png")
sharp=$(sharpness "$SESSION_DIR/ratio2.png")
echo "edge energy: 1x blown up $blown, ratio 2 $sharp"
((sharp * 10 > blown * 13)) || fail "the ratio-2 window is not sharper than the 1x one blown up"
