#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A panel takes the top of the screen after start (the desktop's work area
# shrinks): the help window still opens exactly where the main window
# stands, and the main window comes back where it was.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# What a desktop announces when a 40-pixel panel appears at the top: the
# work area the program centres its windows on.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,40,1024,728
wait_until "the new work area" has_property '= 0, 40, 1024, 728' -root _NET_WORKAREA

# Each waits for its window in the other's place.
open_help
back_from_help
