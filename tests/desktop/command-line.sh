#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Orbelo reads no command line, and Qt's own options on it act neither: the
# window keeps its title and class, a style sheet named there is not read
# (it would paint the numbers red), and a platform named there is not
# tried (Qt would abort on this one).
source "$(dirname "$0")/lib/session.sh"

style_sheet=$SESSION_DIR/red.qss
echo 'QLabel { color: #ff0000; }' >"$style_sheet"
start_orbelo "$1" -qwindowtitle Hola -title Hola -name hola -stylesheet "$style_sheet" \
    -platform bogus -reverse

has_property '"orbelo", ' -id "$ORBELO_WINDOW" WM_CLASS ||
    fail "the window's class is $(xprop -id "$ORBELO_WINDOW" WM_CLASS)"
# The numbers on the ball, black on grey metal: in thousandths of the
# region, the pixels far redder than green.
# (Red less green, from the separated channels: ImageMagick 7's per-pixel
# -fx prints a stray word on Debian 13.)
crop "$START_SHOT" NUMBERS "$SESSION_DIR/numbers.png"
red=$(convert "$SESSION_DIR/numbers.png" -separate -delete 2 -compose minus_src -composite -threshold 30% \
    -format '%[fx:int(1000*mean)]' info:)
((red < 5)) || fail "the numbers are red: the style sheet on the command line was read"
