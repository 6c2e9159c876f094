# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the screen shows of the program's windows: screenshots, and what a
# place of the window shows in them. Sourced by session.sh.

# The places of the windows, in the window's own (logical) pixels: its
# controls, as the forms lay them out (ui/main/orbelo.ui, ui/help/ayuda.ui),
# and the parts of them the checks read. Both windows stand in one place.
declare -A PLACE=(
    [WINDOW]="0 0 300 200"
    [BALL]="60 10 180 180"
    [M]="236 0 64 60"
    [S]="235 140 65 60"
    [F]="0 136 60 64"
    [MARKER]="0 0 60 60"
    # The help window's "volver".
    [V]="50 158 200 42"
    # The ball's numbers: the total and the roll added above it.
    [NUMBERS]="100 60 110 75"
    # The ball's metal, clear of its numbers: far brighter in the flash.
    [BALL_METAL]="115 135 70 25"
    # A stretch of the main window's parchment that no control covers.
    [PARCHMENT]="0 60 60 76"
)
# Where each committed picture (assets/NAME.jpg) is drawn: the skins fill
# their windows, each control's pictures (at rest; held, "h") fill its place.
declare -A DRAWN_AT=([orbelo]=WINDOW [ayuda]=WINDOW [bola]=BALL [destello]=BALL
    [m]=M [mh]=M [s]=S [sh]=S [f]=F [fh]=F [v]=V [vh]=V [c]=MARKER [a]=MARKER)
ASSETS=$(cd "$DESKTOP_LIB/../../../assets" && pwd)

# place PLACE | place X Y WIDTH HEIGHT: prints the place's "X Y WIDTH HEIGHT"
# in window pixels.
place() {
    if (($# == 1)); then
        [[ -n ${PLACE[$1]:-} ]] || fail "no place named '$1'"
        echo "${PLACE[$1]}"
    else
        echo "$@"
    fi
}

# region PLACE | region X Y WIDTH HEIGHT: the place on the screen, as
# ImageMagick crops it, in device pixels: ORBELO_X and ORBELO_Y place the
# window, ORBELO_SCALE is its device pixel ratio.
region() {
    local x y w h s=${ORBELO_SCALE:-1}
    read -r x y w h < <(place "$@")
    echo "$((w * s))x$((h * s))+$((ORBELO_X + x * s))+$((ORBELO_Y + y * s))"
}

# The screenshots a test holds others against: the window as the program
# started (start_orbelo) and as the last roll left it (wait_for_roll); and
# one for a check to take.
START_SHOT=$SESSION_DIR/start.png ROLLED_SHOT=$SESSION_DIR/rolled.png SHOT=$SESSION_DIR/shot.png

# Stored without compression: compressing the whole screen costs more than
# the test itself where the desktop has a gradient behind the window
# (mutter's takes over a second a shot).
screenshot() {
    if ((LOOK_AT_WINDOWS)); then
        screenshot_of_windows "$1"
    else
        import -window root -define png:compression-level=0 -define png:compression-filter=0 "$1"
    fi
}

# screenshot_of_windows PNG: the screen as the program's windows make it up.
# A rootless XWayland has no picture of its root window, only one of each
# window: each window the program shows is laid at its place on a plain
# screen, so regions are found where a whole screen's shot has them. The
# ground is flat, a colour no skin has: it passes for no window.
screenshot_of_windows() {
    local windows window x y layers=()
    windows=$(xdotool search --all --onlyvisible --pid "$ORBELO_PID" 2>/dev/null) || return 1
    for window in $windows; do
        read -r x y _ _ < <(window_geometry "$window")
        layers+=("x:$(printf 0x%x "$window")" -geometry "+$x+$y" -composite)
    done
    convert -size "$SCREEN_SIZE" xc:'#3050a0' "${layers[@]}" \
        -define png:compression-level=0 -define png:compression-filter=0 "$1"
}

# wait_for_screen DESCRIPTION PNG PREDICATE...: takes screenshots into PNG
# until PREDICATE PNG succeeds.
# Under a compositing window manager (kwin, mutter and xfwm4 as they start)
# the screen is the compositor's picture of the windows, made in its own time
# from their pixels. mutter on Xvfb now and then keeps an old picture of a
# window on the screen (a ball flashing that the window holds at rest, until
# the window paints again), or shows nothing where it has brought a window
# back, mapped and focused; a plain X client with no toolkit meets the same.
# There the screen is given a few seconds, and then what the program drew is
# judged: the windows' own pixels. The screen stays the first judge: it is
# what the player sees and acts on.
COMPOSITOR_GRACE_SECONDS=3
wait_for_screen() {
    local what=$1 png=$2 since=$SECONDS
    shift 2
    shot_and_check() {
        if ((COMPOSITED && SECONDS - since >= COMPOSITOR_GRACE_SECONDS)); then
            screenshot_of_windows "$png"
        else
            screenshot "$png"
        fi && "$@" "$png"
    }
    wait_until "$what" shot_and_check "$@"
}

# wait_for_still_screen SHOT: from the screenshot in SHOT on, takes
# screenshots until the window shows in one what it showed in the one
# before, and leaves that one in SHOT.
wait_for_still_screen() {
    local previous=$SESSION_DIR/previous.png
    cp "$1" "$previous"
    as_before() {
        same_as "$previous" WINDOW "$1" || { cp "$1" "$previous" && false; }
    }
    wait_for_screen "the window to hold still" "$1" as_before
}

# crop SHOT PLACE... OUTPUT: the place of a screenshot as a picture of its
# own.
crop() {
    local shot=$1 output=${*: -1}
    convert "$shot" -crop "$(region "${@:2:$#-2}")" +repage "$output"
}

# brightness SHOT PLACE...: the place's mean grey level, 0 to 255.
brightness() {
    convert "$1" -crop "$(region "${@:2}")" +repage -colorspace Gray -format '%[fx:int(255*mean)]' info:
}

# signature SHOT PLACE...: a signature of the place's pixels.
signature() {
    convert "$1" -crop "$(region "${@:2}")" +repage -format '%#' info:
}

# same_as REFERENCE PLACE SHOT: the place shows in SHOT what it shows in the
# screenshot REFERENCE, to the pixel; changed_from is the opposite.
same_as() {
    [[ $(signature "$3" "$2") == $(signature "$1" "$2") ]]
}

changed_from() {
    ! same_as "$@"
}

# picture_differences SHOT PLACE PICTURE [PLACE PICTURE...]: for each place
# of the window, how far SHOT is there from the committed picture drawn over
# it (its @2x twin at a device pixel ratio of 2): the mean difference in grey
# levels, 0 to 255, rounded up, one a line; 0 only where every pixel is the
# same.
picture_differences() {
    local shot=$1 s=${ORBELO_SCALE:-1} pairs=() x y w h px py picture
    shift
    while (($#)); do
        read -r x y w h < <(place "$1")
        read -r px py _ < <(place "${DRAWN_AT[$2]}")
        picture=$ASSETS/$2.jpg
        ((s == 1)) || picture=$ASSETS/$2@${s}x.jpg
        pairs+=('(' mpr:shot -crop "$(region "$1")" +repage
            '(' "$picture" -crop "$((w * s))x$((h * s))+$(((x - px) * s))+$(((y - py) * s))" +repage ')'
            -compose difference -composite ')')
        shift 2
    done
    convert "$shot" -write mpr:shot +delete "${pairs[@]}" -colorspace Gray -format '%[fx:ceil(255*mean)]\n' info:
}

# looks_as SHOT PLACE PICTURE [PLACE PICTURE...]: each place shows its
# committed picture, within LOOKS_AS_WITHIN grey levels on average: 2, as
# the first paint's check has always allowed (the storm asks for the pixel,
# 0). A picture a compositing window manager is still fading in, or the
# desktop behind a window that is not there, is further off.
LOOKS_AS_WITHIN=2
looks_as() {
    local differences difference
    mapfile -t differences < <(picture_differences "$@")
    ((${#differences[@]} == ($# - 1) / 2)) || return 1
    for difference in "${differences[@]}"; do
        ((difference <= LOOKS_AS_WITHIN)) || return 1
    done
}

# window_painted SHOT: the main window's skin is on the screen, whole: its
# parchment is the picture drawn for it. Not the desktop behind the window
# (a dark or grey one passes for a skin by its brightness), nor the skin half
# faded in by a compositing window manager.
window_painted() {
    looks_as "$1" PARCHMENT orbelo
}

# The ball flashing and the ball at rest, told by its metal against the
# window's as it started (START_SHOT), at rest: about 100 of 255 there, and
# about 190 in the flash. Flashing is far brighter; at rest is close to it,
# which neither a picture half way from the flash (a compositor's) nor the
# desktop behind the window is.
FLASH_BRIGHTER_BY=40 REST_WITHIN=15
learn_ball_at_rest() {
    BALL_METAL_AT_REST=$(brightness "$START_SHOT" BALL_METAL)
}

ball_flashes() {
    (($(brightness "$1" BALL_METAL) > BALL_METAL_AT_REST + FLASH_BRIGHTER_BY))
}

ball_at_rest() {
    local metal
    metal=$(brightness "$1" BALL_METAL)
    ((metal < BALL_METAL_AT_REST + REST_WITHIN && metal > BALL_METAL_AT_REST - REST_WITHIN))
}

# wait_for_roll: after a press and release on the ball, a screenshot of the
# rolled ball in ROLLED_SHOT: the window no longer as it started, and the
# ball back from the flash (the window differs from the start as soon as the
# flash shows, before the release is handled).
wait_for_roll() {
    rolled() {
        changed_from "$START_SHOT" WINDOW "$1" && ball_at_rest "$1"
    }
    wait_for_screen "the rolled ball" "$ROLLED_SHOT" rolled
}
