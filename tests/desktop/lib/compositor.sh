# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Wayland compositor's session (ORBELO_WM mutter-wayland or kwin-wayland):
# the compositor headless on a virtual screen, the program an X client of
# its XWayland, and a keyboard of the compositor's own. Sourced by
# session.sh, before anything else is set up.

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
        skip "there is no /tmp/.X11-unix to lay a private one over, and only root may make it"
    fi
    if refusal=$(unshare --mount --net true 2>&1); then
        namespace=(--mount --net)
    elif refusal+=" / "$(unshare --user --map-root-user --mount --net true 2>&1); then
        namespace=(--user --map-root-user --mount --net)
    else
        skip "this user may make no mount and network namespaces, which the session needs for" \
            "X sockets of its own (unshare --mount --net, then with --user --map-root-user: $refusal)"
    fi
    ORBELO_PRIVATE_X11_UNIX=1 exec unshare "${namespace[@]}" "$BASH" "$0" "$@"
fi
if ((COMPOSITOR)); then
    unset ORBELO_PRIVATE_X11_UNIX
    mount_error=$(mount -t tmpfs -o mode=1777 orbelo-x11-unix /tmp/.X11-unix 2>&1) ||
        skip "no private /tmp/.X11-unix: $mount_error"
fi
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

# The compositor's own keyboard: XTEST's keys stop at XWayland and never
# reach the compositor's shortcuts. It comes before the program: the
# compositor makes an input device of it, and XWayland tells its clients of
# every device that comes or goes (kwin's comes as a touch screen), which
# Qt 6.8 does not always survive. KEYBOARD_REFUSAL says why there is none.
KEYBOARD_PID="" KEYBOARD_REFUSAL=""
start_compositor_keyboard() {
    coproc KEYBOARD {
        exec /usr/bin/python3 "$DESKTOP_TESTS/compositor-keys.py" "${ORBELO_WM%-wayland}" \
            2>>"$SESSION_DIR/keys.log"
    }
    SESSION_PIDS+=("$KEYBOARD_PID")
    local answer=""
    if ! read -r -t "$DEADLINE_SECONDS" answer <&"${KEYBOARD[0]}" || [[ $answer != ready ]]; then
        KEYBOARD_REFUSAL="the compositor took no keyboard: $(tail -n 1 "$SESSION_DIR/keys.log")"
    fi
}

# Linux's codes of the keys, as a compositor's keyboard sends them.
KEY_LEFTALT=56 KEY_F4=62

# compositor_keys CODE...: the keys (Linux's codes) pressed together on the
# compositor's keyboard.
compositor_keys() {
    [[ -z $KEYBOARD_REFUSAL ]] || fail "$KEYBOARD_REFUSAL"
    local answer=""
    echo "$*" >&"${KEYBOARD[1]}"
    read -r -t "$DEADLINE_SECONDS" answer <&"${KEYBOARD[0]}" && [[ $answer == ok ]] ||
        fail "the compositor took no keys: $(tail -n 1 "$SESSION_DIR/keys.log")"
}
