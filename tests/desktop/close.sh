#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop's close on the main window, by its key (Alt+F4) or from a
# taskbar's menu, ends the program with status 0, as the exit coin does.
source "$(dirname "$0")/session.sh"
start_session 1024 768
for how in "${CLOSE_WAYS[@]}"; do
    desktop_can_close "$how" || continue
    start_orbelo "$1"
    close_from_desktop "$how" "$ORBELO_WINDOW"
    wait_until "the program to end after the desktop's close ($how)" sh -c "! kill -0 $ORBELO_PID"
    status=0
    wait "$ORBELO_PID" || status=$?
    ((status == 0)) || fail "exit status $status after the desktop's close ($how)"
done
