#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop's close on the main window, by its key (Alt+F4) or from a
# taskbar's menu, ends the program with status 0, as the exit coin does.
#   close.sh PROGRAM [key|panel]   (key unless told)
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

close_from_desktop "${2:-key}" "$ORBELO_WINDOW"
ends_with_status 0
