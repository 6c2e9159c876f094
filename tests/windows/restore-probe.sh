#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whether this wine tells a program that the desktop restored a window the
# program had minimised itself, as Windows does: a test of a restore after
# the minimise coin means nothing on a wine that does not (wine 10.0 leaves
# the window minimised on its side, mapped and never painted again, where
# wine 8 restores it). Exits 0 if it does, 77 if it does not, and fails if
# the probe cannot be run.
#   restore-probe.sh MINIMISE-PROBE.exe
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
start_session 1024 768

"$WINE" "$1" >"$SESSION_DIR/probe.out" 2>&1 &
# find_window looks among the windows of ORBELO_PID.
ORBELO_PID=$!
SESSION_PIDS+=("$ORBELO_PID")
# wine's console ends each line the Windows way.
said() { grep -qxE "$1"$'\r?' "$SESSION_DIR/probe.out"; }
wait_until "the probe's window" find_window minimise-probe
probe_window=$(find_window minimise-probe)
wait_until "the probe to minimise its window" said minimised
wait_until "the desktop to minimise the probe's window" is_iconic "$probe_window"

# Restored the way a desktop does, as the tests restore Orbelo.
xdotool windowactivate "$probe_window"
wait_until "the probe's window to come back" is_viewable "$probe_window"
deadline=$((SECONDS + DEADLINE_SECONDS))
until said restored; do
    if ((SECONDS >= deadline)); then
        echo "SKIP ($ORBELO_WM): $("$WINE" --version) does not tell a program that the" \
            "desktop restored a window the program minimised; Windows does" >&2
        exit 77
    fi
    pause "$POLL_SECONDS"
done
