# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real-window tests' library: a private desktop for one test, what the
# player does there and what the screen then shows. Sourced by the scripts
# of tests/desktop and tests/windows, the package's test, tools/states and
# tools/window-picture, and the start-up benchmark (bench/xsession.sh).
# Every wait has a deadline, none is a bare sleep.
#
#   session.sh     the desktop: an X server of its own (Xvfb) with a real
#                  window manager; waits, failures, skips
#   compositor.sh  the desktop as a Wayland compositor with its XWayland
#   program.sh     the program started on the desktop, and its end
#   windows.sh     what the desktop holds: the program's windows, their
#                  state (shown, hidden, minimised), place and top level;
#                  another program's window
#   screen.sh      what the screen shows: the controls' places, screenshots,
#                  the ball flashing or at rest, a place that looks as a
#                  committed picture
#   player.sh      what the player and the desktop do: press, click, hold
#                  or drag on a named control; the help window and back;
#                  minimise, restore and close from the desktop
#
# ORBELO_WM picks the window manager: openbox (the default), kwin, mutter,
# xfwm4, icewm or fluxbox on Xvfb; or a Wayland compositor, mutter-wayland
# (GNOME's) or kwin-wayland (KDE's), with the program an X client of the
# compositor's XWayland, as on a player's default session. (A test that
# starts a compositor of its own, with no X server, names it here for the
# messages alone: wayland-swap.sh.)

set -euo pipefail

DEADLINE_SECONDS=${DEADLINE_SECONDS:-30}
POLL_SECONDS=${POLL_SECONDS:-0.05}
ORBELO_WM=${ORBELO_WM:-openbox}
case $ORBELO_WM in
mutter-wayland | kwin-wayland) COMPOSITOR=1 ;;
*) COMPOSITOR=0 ;;
esac
# The library's own folder, and the desktop tests' helpers beside it.
DESKTOP_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DESKTOP_TESTS=$(dirname "$DESKTOP_LIB")

# skip REASON: the test finds nothing it can test here; ctest shows it
# skipped (SKIP_RETURN_CODE 77), with the reason.
skip() {
    echo "SKIP ($ORBELO_WM): $*" >&2
    exit 77
}

source "$DESKTOP_LIB/compositor.sh"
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

source "$DESKTOP_LIB/program.sh"
source "$DESKTOP_LIB/windows.sh"
source "$DESKTOP_LIB/screen.sh"
source "$DESKTOP_LIB/player.sh"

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
    remove_session_dir
}
trap end_session EXIT

# A service the bus started for the window manager (xfwm4's settings
# service) may still be writing its files into the session's home as it
# goes, and a folder it writes in as it is removed is left: the removal is
# tried again until nothing more comes.
remove_session_dir() {
    local deadline=$((SECONDS + 5))
    until rm -rf "$SESSION_DIR" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            echo "the session's folder $SESSION_DIR is still being written in; left there" >&2
            return
        fi
        pause 0.05
    done
}

pause() {
    read -r -t "$1" -u "$PAUSE_FD" || true
}

# A process the test started is known by its number only while it is the
# test's own: bash reaps a child as it ends, and with tests side by side the
# numbers come round again within minutes (pid_max is 32768 on Debian), so
# an ended child's number may by then be another test's process.
# own_state PID: the state (R, S, Z...) of the test's own child of that
# number, nothing if there is none.
own_state() {
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    read -r state parent _ <<<"${stat##*) }"
    [[ $parent != "$$" ]] || echo "$state"
}

# runs PID: the test's own child of that number runs (is not a zombie).
runs() {
    [[ $(own_state "$1") == [^Z]* ]]
}

# stop_process SIGNAL PID: sends SIGNAL (none if empty) to a process of the
# session and, if it has not ended within a few seconds, kills it. Either way
# it is reaped.
stop_process() {
    local signal=$1 pid=$2
    [[ -n $pid && -n $(own_state "$pid") ]] || return 0
    [[ -z $signal ]] || kill "-$signal" "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + 5))
    while ((SECONDS < deadline)) && runs "$pid"; do
        pause 0.02
    done
    [[ -z $(own_state "$pid") ]] || kill -KILL "$pid" 2>/dev/null || true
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

# start_telling WHAT LOG COMMAND...: starts COMMAND in the background, its
# output in LOG, with a pipe of its own whose number stands for {fd} in its
# arguments; sets TOLD to the first line it writes there and TELLER_PID to
# it. For a server that says where it listens once it does.
start_telling() {
    local what=$1 log=$2 pipe
    shift 2
    exec {pipe}<> <(:)
    "${@//\{fd\}/$pipe}" >"$log" 2>&1 &
    TELLER_PID=$!
    TOLD=""
    read -r -t "$DEADLINE_SECONDS" TOLD <&"$pipe" || fail "$what did not start"
    exec {pipe}>&-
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

# start_session [WIDTH HEIGHT]: the desktop, on a screen of that size
# (1024 x 768 unless told).
SESSION_STARTED=0
start_session() {
    local width=${1:-1024} height=${2:-768}
    SESSION_STARTED=1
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
    # -noreset: with the default, the server resets whenever its last client
    # leaves, and a reset drops every connection still being set up. A poll
    # of the root window that ends just as the window manager connects then
    # takes the window manager's display away from it.
    start_telling Xvfb "$SESSION_DIR/xvfb.log" Xvfb -displayfd '{fd}' -screen 0 "$1x$2x24" \
        -nolisten tcp -noreset -auth "$XAUTHORITY" "${XVFB_ARGS[@]}"
    XVFB_PID=$TELLER_PID
    export DISPLAY=":$TOLD"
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

# start_bus ENVIRONMENT...: a session bus for this session alone, for the
# window manager and the program.
start_bus() {
    start_telling "the session bus" "$SESSION_DIR/bus.log" \
        env "$@" dbus-daemon --session --nofork --nopidfile --print-address='{fd}'
    BUS_PID=$TELLER_PID
    export DBUS_SESSION_BUS_ADDRESS=$TOLD
}

# wm_alive_and COMMAND...: fails the test at once if the window manager has
# ended, else runs COMMAND.
wm_alive_and() {
    runs "$WM_PID" || fail "the window manager ended"
    "$@"
}

probe_is_framed() {
    local probe id framed=1
    xmessage -name probe probe &
    probe=$!
    local deadline=$((SECONDS + 2))
    while ((SECONDS < deadline)); do
        id=$(other_window probe) || id=""
        if [[ -n $id ]] && has_property '=' -id "$id" _NET_FRAME_EXTENTS; then
            framed=0
            break
        fi
        pause 0.05
    done
    stop_process TERM "$probe"
    return $framed
}
