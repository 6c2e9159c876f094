#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop's close on the main window, by its key (Alt+F4) or from a
# taskbar's menu, ends the program with status 0, as the exit coin does.
source "$(dirname "$0")/lib/session.sh"
start_session
for how in "${CLOSE_WAYS[@]}"; do
    refusal=$(close_refusal "$how")
    if [[ -n $refusal ]]; then
        echo "$refusal: not tried" >&2
        continue
    fi
    start_orbelo "$1"
    close_from_desktop "$how" "$ORBELO_WINDOW"
    ends_with_status 0
done
