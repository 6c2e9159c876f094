#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The numbers are drawn in the first face the player's fonts have of the
# forms' own ("Viking"), the packaged Isabella, and the generic serif, with
# the fonts the player's own configuration gives (FONTCONFIG_FILE, a fonts
# folder of their own), however many the system has:
#   fallback-font.sh PROGRAM first-choice|isabella|serif
# The face drawn in is the font file the program has mapped to draw with,
# and it is the only font file mapped.
source "$(dirname "$0")/lib/session.sh"
config=$SESSION_DIR/fonts.conf
# fontconfig writes the caches of a folder it has none of for: the session's
# own, not the caller's.
export XDG_CACHE_HOME=$SESSION_DIR/cache
# write_config XML...: the player's font configuration.
write_config() {
    printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>%s</fontconfig>\n' \
        "$*" >"$config"
}
case ${2:-} in
first-choice)
    # The system's fonts and a folder of the player's holding a face named
    # "Viking": a copy of another face, renamed by the player's
    # configuration as fontconfig reads the folder.
    mkdir -p "$SESSION_DIR/own-fonts"
    expected=$SESSION_DIR/own-fonts/Klaudia.ttf
    cp /usr/share/fonts/truetype/klaudia-berenika/Klaudia.ttf "$expected"
    write_config "<include>/etc/fonts/fonts.conf</include><dir>$SESSION_DIR/own-fonts</dir>
        <match target=\"scan\"><test name=\"file\"><string>$expected</string></test>
        <edit name=\"family\" mode=\"assign\" binding=\"same\"><string>Viking</string></edit></match>"
    ;;
isabella)
    write_config "<include>/etc/fonts/fonts.conf</include>"
    expected=$(FONTCONFIG_FILE=$config fc-list Isabella file | sed 's/: *$//')
    ;;
serif)
    # The system's rules with one folder of fonts, which has neither face.
    write_config "<include>/etc/fonts/conf.d</include><dir>/usr/share/fonts/truetype/dejavu</dir>"
    expected=$(FONTCONFIG_FILE=$config fc-match -f '%{file}' serif)
    ;;
*) fail "which fonts? first-choice, isabella or serif, not '${2:-}'" ;;
esac
export FONTCONFIG_FILE=$config
[[ -f $expected ]] || fail "the test's fonts hold no face for the case (fontconfig gives '$expected')"
start_orbelo "$1"

# The player reads the number: where the window writes it, the ball carries
# ink that the bare picture of the ball lacks (a mean difference near 15 of
# 255 with the digits; none without).
ink=$(picture_differences "$START_SHOT" NUMBERS bola)
((ink > 5)) || fail "no number on the ball (ink $ink)"
# A font file is mapped from its first use on; the first paint drew the
# number.
mapped=$(grep -oE '/[^ ]+\.(ttf|otf|pfb|ttc)$' "/proc/$ORBELO_PID/maps" | sort -u)
[[ $mapped == "$expected" ]] ||
    fail "the numbers are not drawn in $expected alone; the program has mapped: ${mapped:-no font file}"
