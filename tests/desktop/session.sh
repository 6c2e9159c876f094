# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A private X server with a real window manager for one desktop test.
# Sourced by the tests; every wait has a deadline, none is a bare sleep.
#
# ORBELO_WM picks the window manager: openbox (the default), kwin, mutter,
# xfwm4, icewm or fluxbox on Xvfb; or a Wayland compositor, mutter-wayland
# (GNOME's) or kwin-wayland (KDE's), with the program an X client of the
# compositor's XWayland, as on a player's default session.

set -euo pipefail

DEADLINE_SECONDS=${DEADLINE_SECONDS:-30}
POLL_SECONDS=${POLL_SECONDS:-0.05}
ORBELO_WM=${ORBELO_WM:-openbox}
case $ORBELO_WM in
mutter-wayland | kwin-wayland) COMPOSITOR=1 ;;
*) COMPOSITOR=0 ;;
esac

# mutter starts XWayland only where /tmp/.X11-unix is writable by all, as
# Debian makes it (1777), and a machine may have it otherwise. Rather than
# change the machine's, a compositor's session has a /tmp/.X11-unix of its
# own: the test runs itself again in a mount namespace of its own (as a user,
# one mapped to root in a user namespace) and lays a fresh one there. The
# sockets' lock files stay in the shared /tmp, so the X servers of tests
# running side by side still take different display numbers.
# And a network namespace of its own: an X server listens on an abstract
# socket too (@/tmp/.X11-unix/Xn), which every process of the network
# namespace reaches whatever its mount namespace, and kwin's XWayland takes
# any client of the same user, with no cookie. A window manager of another
# session, come back as its own display went, reached it there and took it
# over ("Somebody else claimed ownership of WM_S0").
if ((COMPOSITOR)) && [[ ${ORBELO_PRIVATE_X11_UNIX:-} != 1 ]]; then
    # An X server makes the folder where there is none; as root, so does this.
    if [[ ! -d /tmp/.X11-unix ]] && ! { ((EUID == 0)) && mkdir -m 1777 /tmp/.X11-unix; }; then
        echo "SKIP ($ORBELO_WM): there is no /tmp/.X11-unix to lay a private one over, and only" \
            "root may make it" >&2
        exit 77
    fi
    if refusal=$(unshare --mount --net true 2>&1); then
        namespace=(--mount --net)
    elif refusal+=" / "$(unshare --user --map-root-user --mount --net true 2>&1); then
        namespace=(--user --map-root-user --mount --net)
    else
        echo "SKIP ($ORBELO_WM): this user may make no mount and network namespaces, which the" \
            "session needs for X sockets of its own (unshare --mount --net, then with" \
            "--user --map-root-user: $refusal)" >&2
        exit 77
    fi
    ORBELO_PRIVATE_X11_UNIX=1 exec unshare "${namespace[@]}" "$BASH" "$0" "$@"
fi
if ((COMPOSITOR)); then
    unset ORBELO_PRIVATE_X11_UNIX
    if ! mount_error=$(mount -t tmpfs -o mode=1777 orbelo-x11-unix /tmp/.X11-unix 2>&1); then
        echo "SKIP ($ORBELO_WM): no private /tmp/.X11-unix: $mount_error" >&2
        exit 77
    fi
fi
# Further arguments for the X server, set before start_session.
XVFB_ARGS=()
# Where the screenshots come from: the screen, or the program's windows' own
# pixels laid at their places (see screenshot_of_windows), as under a
# compositor, whose rootless XWayland has no picture of its root window.
LOOK_AT_WINDOWS=$COMPOSITOR
# Whether a compositing window manager draws the screen (see start_session).
COMPOSITED=0
# The session's own X helpers, built beside the program a desktop test is
# given (its first argument) in the build tree.
DESKTOP_HELPERS=$(dirname "${1:-.}")/tests/desktop
SESSION_DIR=$(mktemp -d)
# What runs on the session's display: the program and whatever else a test
# starts there.
SESSION_PIDS=()
# What the session stands on.
XVFB_PID="" WM_PID="" BUS_PID="" WM_SIGNAL=""
# The screen's size, for a picture of it made of the windows alone.
SCREEN_SIZE=""
# Held open and never written: reading it with a timeout is a sleep without
# starting a process.
exec {PAUSE_FD}<> <(:)
# Where a failure is told, even from inside a wait that silences its command.
exec {REPORT_FD}>&2

# The caller's locale is no business of the session. (In the C locale, as on
# a minimal Debian with LANG unset, openbox now and then misses Alt+F4 just
# after the keyboard switch that start_session makes early.)
unset "${!LC_@}" LANGUAGE
export LANG=C.UTF-8
# Nor is the caller's desktop: no window manager, program or service started
# here may reach the caller's session bus.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

# Ends with the message and the tail of what the session's programs printed.
fail() {
    echo "FAIL ($ORBELO_WM): $*" >&"$REPORT_FD"
    local log
    for log in "$SESSION_DIR"/*.log "$SESSION_DIR"/*.out; do
        [[ -s $log ]] && { echo "--- ${log##*/}"; tail -n 20 "$log"; } >&"$REPORT_FD"
    done
    local window
    for window in ${ORBELO_WINDOW:-} ${HELP_WINDOW:-}; do
        window_report "$window" >&"$REPORT_FD" 2>&1 || true
    done
    # ORBELO_DESKTOP_KEEP=DIR keeps the failed session's screenshots and logs.
    [[ -z ${ORBELO_DESKTOP_KEEP:-} ]] || cp -r "$SESSION_DIR" "$ORBELO_DESKTOP_KEEP"
    exit 1
}

# window_report ID: where the window stands and what the desktop made of it.
window_report() {
    local info
    info=$(xwininfo -id "$1")
    echo "--- window $1 $(grep -o '"[^"]*"' <<<"$info" | head -n 1):" \
        "$(window_geometry "$1" | tr ' ' ,)," \
        "$(grep -o 'Map State: [A-Za-z]*' <<<"$info")," \
        "$(xprop -id "$1" WM_STATE | grep -o 'window state: [A-Za-z]*' || echo 'no WM_STATE')," \
        "$(xprop -id "$1" _NET_WM_STATE)"
}

# The program goes first, then the X server: the window manager loses its
# display and ends by itself, unsignalled (fluxbox's handler for SIGTERM
# makes X calls and deadlocks when it lands inside one). A compositor, which
# is the X server, is asked to end. The bus goes last, so that what it
# started for the window manager sees it go and ends.
end_session() {
    local pid
    for pid in "${SESSION_PIDS[@]}" "$XVFB_PID"; do
        stop_process TERM "$pid"
    done
    stop_process "$WM_SIGNAL" "$WM_PID"
    stop_process TERM "$BUS_PID"
    rm -rf "$SESSION_DIR"
}
trap end_session EXIT

pause() {
    read -r -t "$1" -u "$PAUSE_FD" || true
}

# stop_process SIGNAL PID: sends SIGNAL (none if empty) to a process of the
# session and, if it has not ended within a few seconds, kills it. Either way
# it is reaped.
stop_process() {
    local signal=$1 pid=$2 stat
    [[ -n $pid ]] || return 0
    [[ -z $signal ]] || kill "-$signal" "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + 5))
    while ((SECONDS < deadline)) && stat=$(cat "/proc/$pid/stat" 2>/dev/null); do
        stat=${stat##*) }
        [[ ${stat%% *} != Z ]] || break
        pause 0.02
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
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

# The window manager's command line, whether it needs a session bus, and the
# signal that ends it (none for a window manager on Xvfb, which ends with
# its display): kwin, mutter and xfwm4 keep settings and shortcuts in
# services reached over D-Bus (xfwm4 does not even start without its
# settings service), and a compositor is the X server itself.
window_manager() {
    local package
    WM_SIGNAL=""
    case $ORBELO_WM in
    openbox) WM_COMMAND=(openbox --sm-disable) WM_BUS=0 package=openbox ;;
    kwin) WM_COMMAND=(kwin_x11) WM_BUS=1 package="kwin-x11 and kwin-style-breeze" ;;
    mutter) WM_COMMAND=(mutter --x11 --sm-disable) WM_BUS=1 package=mutter ;;
    xfwm4) WM_COMMAND=(xfwm4 --sm-client-disable) WM_BUS=1 package=xfwm4 ;;
    icewm) WM_COMMAND=(icewm) WM_BUS=0 package=icewm ;;
    fluxbox) WM_COMMAND=(fluxbox) WM_BUS=0 package=fluxbox ;;
    mutter-wayland)
        WM_COMMAND=(mutter --wayland --headless --sm-disable) WM_BUS=1 WM_SIGNAL=TERM
        package="mutter and xwayland"
        ;;
    kwin-wayland)
        WM_COMMAND=(kwin_wayland --virtual --xwayland --no-lockscreen) WM_BUS=1 WM_SIGNAL=TERM
        package=kwin-wayland
        ;;
    *) fail "unknown window manager '$ORBELO_WM' in ORBELO_WM" ;;
    esac
    command -v "${WM_COMMAND[0]}" >/dev/null ||
        fail "${WM_COMMAND[0]} is not installed (Debian: $package)"
    ((!COMPOSITOR)) || command -v Xwayland >/dev/null || fail "Xwayland is not installed (Debian: xwayland)"
}

start_session() {
    local width=${1:-1024} height=${2:-768}
    window_manager

    # The window manager gets a home of its own: nothing from the caller's
    # settings comes in, and what it writes on its first run stays here.
    local home=$SESSION_DIR/home
    mkdir -p "$home" "$SESSION_DIR/runtime"
    chmod 700 "$SESSION_DIR/runtime"
    # fluxbox sets the style's wallpaper with whatever image viewer it finds,
    # and with ImageMagick's it fails and says so in a window over the
    # screen's centre.
    mkdir -p "$home/.fluxbox"
    echo 'background: none' >"$home/.fluxbox/overlay"
    local wm_env=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
        XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$SESSION_DIR/runtime")

    if ((COMPOSITOR)); then
        start_bus "${wm_env[@]}"
        start_compositor "$width" "$height" "${wm_env[@]}"
    else
        start_x_server "$width" "$height"
        if ((WM_BUS)); then
            start_bus "${wm_env[@]}"
        fi
        # Plasma 6's global-shortcut service (Debian 13), which holds kwin's
        # keys, starts with a Plasma session, not on demand over the bus as
        # KDE Frameworks 5's (Debian 12) does.
        local shortcuts=(/usr/lib/*/libexec/kglobalacceld)
        if [[ $ORBELO_WM == kwin && -x ${shortcuts[0]} ]]; then
            env "${wm_env[@]}" "${shortcuts[0]}" >"$SESSION_DIR/shortcuts.log" 2>&1 &
            SESSION_PIDS+=($!)
        fi
        env "${wm_env[@]}" "${WM_COMMAND[@]}" >"$SESSION_DIR/wm.log" 2>&1 &
        WM_PID=$!
    fi
    wait_until "the window manager to claim the screen" \
        wm_alive_and has_property 'window id' -root _NET_SUPPORTING_WM_CHECK
    # Some window managers (openbox) still ignore windows mapped while they
    # finish starting: wait until it has framed a probe window, mapping a new
    # probe now and then in case one went unseen.
    wait_until "the window manager to frame a window" wm_alive_and probe_is_framed
    if ((COMPOSITOR)); then
        start_compositor_keyboard
    elif [[ -x $DESKTOP_HELPERS/compositing ]]; then
        local status=0
        "$DESKTOP_HELPERS/compositing" || status=$?
        case $status in
        0) COMPOSITED=1 ;;
        1) ;;
        *) fail "cannot tell whether a compositing manager draws the screen" ;;
        esac
    fi
}

start_x_server() {
    command -v xauth >/dev/null || fail "xauth is not installed (Debian: xauth)"
    # The server lets in only the session's own clients, those holding its
    # cookie. A display's number is taken again by the next test as soon as
    # the server is gone, and a client of the old session may outlive it and
    # reach the new server: with tests side by side, kwin, mutter and xfwm4
    # found another window manager or compositor on their new screen now
    # and then, and ended or fought it.
    export XAUTHORITY=$SESSION_DIR/xauthority
    local cookie
    cookie=$(mcookie)
    # The server takes every cookie of the file, whatever display it names.
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    exec {displayfd}<> <(:)
    # -noreset: with the default, the server resets whenever its last client
    # leaves, and a reset drops every connection still being set up. A poll
    # of the root window that ends just as the window manager connects then
    # takes the window manager's display away from it.
    Xvfb -displayfd "$displayfd" -screen 0 "$1x$2x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
        "${XVFB_ARGS[@]}" >"$SESSION_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number=""
    read -r -t "$DEADLINE_SECONDS" number <&"$displayfd" || fail "Xvfb did not start"
    exec {displayfd}>&-
    export DISPLAY=":$number"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
    SCREEN_SIZE=$1x$2
    # The first key sent through XTEST switches the server's keyboard over
    # to the XTEST device, and the server tells its clients the keyboard
    # changed. Window managers then take their keys again, and the key that
    # made the switch can go by unseen: KDE's global-shortcut service missed
    # Alt+F4 one time in three, openbox in the C locale one time in ten.
    # Make the switch now, while no client is there to be told.
    xdotool key shift
}

# start_compositor WIDTH HEIGHT ENVIRONMENT...: the Wayland compositor on a
# virtual screen of that size, and its XWayland, with DISPLAY and XAUTHORITY
# set for the session's X clients. The compositor starts a command of ours
# once XWayland takes clients, with the environment it gives its clients:
# that command tells where they are to connect, then stays until the
# compositor ends (mutter ends with it).
start_compositor() {
    local width=$1 height=$2
    shift 2
    local told=$SESSION_DIR/display tell=$SESSION_DIR/tell-display
    cat >"$tell" <<'EOF'
#!/bin/sh
printf '%s\n' "$DISPLAY" "${XAUTHORITY:-}" "$WAYLAND_DISPLAY" >"$ORBELO_DISPLAY_TOLD.part" &&
    mv "$ORBELO_DISPLAY_TOLD.part" "$ORBELO_DISPLAY_TOLD" &&
    exec tail --pid="$ORBELO_COMPOSITOR_PID" -f /dev/null
EOF
    chmod +x "$tell"
    set -- "$@" ORBELO_DISPLAY_TOLD="$told"
    local command=("${WM_COMMAND[@]}")
    case $ORBELO_WM in
    mutter-wayland)
        command+=(--virtual-monitor "${width}x${height}" -- "$tell")
        ;;
    kwin-wayland)
        # kwin_wayland carries a file capability (cap_sys_resource) that a
        # container may not grant, and then it cannot be started at all; a
        # copy without it runs.
        cp "$(command -v kwin_wayland)" "$SESSION_DIR/kwin_wayland"
        command[0]=$SESSION_DIR/kwin_wayland
        # kwin splits each program to start as a shell would.
        [[ $tell != *"'"* ]] || fail "the session folder's name holds a quote: $SESSION_DIR"
        command+=(--width "$width" --height "$height" "'$tell'")
        # Its fake-input protocol, the compositor's own way in for keys, to
        # the tests' client as to any.
        set -- "$@" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
        ;;
    esac
    # kwin starts the command detached from itself: it is told whom to
    # outlive.
    (
        export ORBELO_COMPOSITOR_PID=$BASHPID
        exec env "$@" "${command[@]}" >"$SESSION_DIR/wm.log" 2>&1
    ) &
    WM_PID=$!
    wait_until "the compositor's XWayland" wm_alive_and test -s "$told"
    local display authority wayland
    { read -r display && read -r authority && read -r wayland; } <"$told" ||
        fail "the compositor told no display: $(tr '\n' ' ' <"$told")"
    [[ -n $display && -n $wayland ]] || fail "the compositor told no display: $(tr '\n' ' ' <"$told")"
    export DISPLAY=$display
    if [[ -n $authority ]]; then
        export XAUTHORITY=$authority
    fi
    # The rest of a player's Wayland session, which the program finds as a
    # player's copy does.
    export WAYLAND_DISPLAY=$wayland XDG_RUNTIME_DIR=$SESSION_DIR/runtime XDG_SESSION_TYPE=wayland
    SCREEN_SIZE=${width}x${height}
}

# start_bus ENVIRONMENT...: a session bus for this session alone, for the
# window manager and the program.
start_bus() {
    exec {busfd}<> <(:)
    env "$@" dbus-daemon --session --nofork --nopidfile --print-address="$busfd" \
        >"$SESSION_DIR/bus.log" 2>&1 &
    BUS_PID=$!
    local address=""
    read -r -t "$DEADLINE_SECONDS" address <&"$busfd" || fail "the session bus did not start"
    exec {busfd}>&-
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# wm_alive_and COMMAND...: fails the test at once if the window manager has
# ended, else runs COMMAND.
wm_alive_and() {
    kill -0 "$WM_PID" 2>/dev/null || fail "the window manager ended"
    "$@"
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
    local width
    read -r ORBELO_X ORBELO_Y width _ < <(window_geometry "$ORBELO_WINDOW")
    ORBELO_SCALE=$((width / 300))
    wait_for_screen "the first paint" "$SESSION_DIR/start.png" is_painted
}

# is_painted PNG: the skin is on the screen, whole: a stretch of parchment
# that no control covers, left of the ball, is the picture drawn for it. Not
# the desktop behind the window (a dark or grey one passes for a skin by its
# brightness), nor the skin half faded in by a compositing window manager.
is_painted() {
    (($(difference_from_picture "$1" 0 60 60 76 orbelo 0 60) <= 1))
}

# difference_from_picture PNG X Y W H PICTURE PX PY: the mean difference,
# 0 to 255, between a region of the window (in logical pixels) and the same
# size of one of the program's committed pictures (assets/PICTURE.jpg, its
# @2x twin at scale 2) from PX,PY on.
difference_from_picture() {
    local s=$ORBELO_SCALE asset
    asset=$(dirname "${BASH_SOURCE[0]}")/../../assets/$6.jpg
    ((s == 1)) || asset=${asset%.jpg}@${s}x.jpg
    convert "$1" -crop "$(region $(($2 * s)) $(($3 * s)) $(($4 * s)) $(($5 * s)))" +repage \
        \( "$asset" -crop "$(($4 * s))x$(($5 * s))+$(($7 * s))+$(($8 * s))" +repage \) \
        -compose difference -composite -colorspace Gray -format '%[fx:int(255*mean)]' info:
}

# find_window TITLE: prints the id of the program's window titled TITLE, if
# it has one. xdotool walks the whole window tree, and a window destroyed
# under the walk ends it with BadWindow; window managers make and drop
# windows of their own as they take a new one in (kwin nearly every time),
# so a walk cut short that way says nothing and is walked again.
find_window() {
    local found error=$SESSION_DIR/find-window.err deadline=$((SECONDS + DEADLINE_SECONDS))
    until found=$(xdotool search --all --pid "$ORBELO_PID" --name "^$1\$" 2>"$error") ||
        [[ $(<"$error") != *BadWindow* ]]; do
        ((SECONDS < deadline)) || fail "the window tree never held still for a search"
    done
    [[ -n $found ]] && echo "${found%%$'\n'*}"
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

# pointer_to X Y: moves the pointer to a point of the main window.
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
# The ball's metal, clear of its numbers: far brighter in the flash.
BALL_METAL=(115 135 70 25)

# window_geometry ID: prints "X Y WIDTH HEIGHT" of the client area on screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF}
        END {print x, y, w, h}'
}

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

# wait_for_roll PNG: after a press and release on the ball, a screenshot of
# the rolled ball in PNG. The window differs from the first paint as soon as
# the flash shows, before the release is handled: the metal below the
# numbers, far brighter in the flash (about 190 against 100), tells the two
# apart.
wait_for_roll() {
    local ball_at_rest
    ball_at_rest=$(mean_brightness "$SESSION_DIR/start.png" "${BALL_METAL[@]}")
    rolled() {
        [[ $(pixels_hash "$1" 0 0 300 200) != $(pixels_hash "$SESSION_DIR/start.png" 0 0 300 200) ]] &&
            (($(mean_brightness "$1" "${BALL_METAL[@]}") < ball_at_rest + 40))
    }
    wait_for_screen "the rolled ball" "$1" rolled
}

# has_wm_state ID: the window manager has taken the window in hand. Every one
# sets ICCCM's WM_STATE; not every one sets _NET_FRAME_EXTENTS on a window
# without a frame (kwin and mutter do not).
has_wm_state() {
    has_property 'window state:' -id "$1" WM_STATE
}

# toplevel_geometry ID: "X Y WIDTH HEIGHT" of what stands on the screen for
# the window: the window manager's frame around it, or the window itself
# where the window manager gave it none.
toplevel_geometry() {
    local id=$1 tree root parent
    while :; do
        tree=$(xwininfo -children -id "$id")
        root=$(awk '/Root window id:/ {print $4}' <<<"$tree")
        parent=$(awk '/Parent window id:/ {print $4}' <<<"$tree")
        [[ $parent != "$root" ]] || break
        id=$parent
    done
    window_geometry "$id"
}

# work_area: "X Y WIDTH HEIGHT" of the screen less the window manager's
# panels, as it announces it; the whole screen where it announces none.
work_area() {
    local area
    area=$(xprop -root -notype _NET_WORKAREA)
    if [[ $area == *' = '* ]]; then
        area=${area#* = }
        tr -d , <<<"$area" | awk '{print $1, $2, $3, $4}'
    else
        xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print 0, 0, w, h}'
    fi
}

# check_size_and_place: the main window is 300 x 200 and centred on the work
# area, an odd margin rounded down; ORBELO_X and ORBELO_Y then hold its place.
check_size_and_place() {
    local width height area_x area_y area_width area_height centre
    read -r ORBELO_X ORBELO_Y width height < <(window_geometry "$ORBELO_WINDOW")
    [[ "$width x $height" == "300 x 200" ]] || fail "window is $width x $height"
    read -r area_x area_y area_width area_height < <(work_area)
    centre="$((area_x + (area_width - 300) / 2)),$((area_y + (area_height - 200) / 2))"
    [[ "$ORBELO_X,$ORBELO_Y" == "$centre" ]] ||
        fail "window is at $ORBELO_X,$ORBELO_Y, not centred on the work area $area_width x $area_height+$area_x+$area_y"
}

# Ways to close a window from the desktop:
#   key    Alt+F4, the window manager's key for it;
#   panel  the close in a taskbar's or a pager's menu, which asks the window
#          manager with _NET_CLOSE_WINDOW.
CLOSE_WAYS=(key panel)

# desktop_can_close HOW: whether this desktop offers that way; where it does
# not, says why.
desktop_can_close() {
    if [[ $1 == key && -n $KEYBOARD_REFUSAL ]]; then
        echo "$KEYBOARD_REFUSAL; Alt+F4 not tried" >&2
        return 1
    fi
    if [[ $1 == key && $ORBELO_WM == mutter ]]; then
        # mutter 43 grabs its keys on a window's frame, or on the window
        # itself where it has none; on a window without a frame the grab
        # never fires (a bare xmessage stripped of its frame does not close
        # either).
        echo "mutter does not act on Alt+F4 over a window without a frame: not tried" >&2
        return 1
    fi
}

# close_from_desktop HOW WINDOW: the player closes WINDOW from the desktop.
close_from_desktop() {
    local how=$1 window=$2
    case $how in
    key)
        if [[ $ORBELO_WM == kwin || $ORBELO_WM == kwin-wayland ]]; then
            # kwin leaves its keys to KDE's global-shortcut service (started
            # by the session bus on Debian 12, with the session from Debian 13
            # on); the key works once the service holds kwin's "close window"
            # shortcut.
            wait_until "KDE's global-shortcut service to hold kwin's Alt+F4" kwin_close_key_is_bound
        fi
        if ((COMPOSITOR)); then
            xdotool windowactivate --sync "$window"
            compositor_keys "$KEY_LEFTALT" "$KEY_F4"
        else
            xdotool windowactivate --sync "$window" key alt+F4
        fi
        ;;
    panel) wmctrl -i -c "$window" ;;
    *) fail "close_from_desktop: no way '$how'" ;;
    esac
}

kwin_close_key_is_bound() {
    [[ $(dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel \
        org.kde.KGlobalAccel.shortcut "array:string:kwin,Window Close,KWin,Close Window") == *int32* ]]
}

# Linux's codes of the keys, as a compositor's keyboard sends them.
KEY_LEFTALT=56 KEY_F4=62

# The compositor's own keyboard: XTEST's keys stop at XWayland and never
# reach the compositor's shortcuts. It comes before the program: the
# compositor makes an input device of it, and XWayland tells its clients of
# every device that comes or goes (kwin's comes as a touch screen), which
# Qt 6.8 does not always survive. KEYBOARD_REFUSAL says why there is none.
KEYBOARD_PID="" KEYBOARD_REFUSAL=""
start_compositor_keyboard() {
    coproc KEYBOARD {
        exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/compositor-keys.py" "${ORBELO_WM%-wayland}" \
            2>>"$SESSION_DIR/keys.log"
    }
    SESSION_PIDS+=("$KEYBOARD_PID")
    local answer=""
    if ! read -r -t "$DEADLINE_SECONDS" answer <&"${KEYBOARD[0]}" || [[ $answer != ready ]]; then
        KEYBOARD_REFUSAL="the compositor took no keyboard: $(tail -n 1 "$SESSION_DIR/keys.log")"
    fi
}

# compositor_keys CODE...: the keys (Linux's codes) pressed together on the
# compositor's keyboard.
compositor_keys() {
    [[ -z $KEYBOARD_REFUSAL ]] || fail "$KEYBOARD_REFUSAL"
    local answer=""
    echo "$*" >&"${KEYBOARD[1]}"
    read -r -t "$DEADLINE_SECONDS" answer <&"${KEYBOARD[0]}" && [[ $answer == ok ]] ||
        fail "the compositor took no keys: $(tail -n 1 "$SESSION_DIR/keys.log")"
}
