#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# M pressed, dragged off the window and released there minimises it; after a
# restore it shows M at rest and the roll as it was.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

roll

hold M
release_off
main_is_minimised
has_property _NET_WM_STATE_HIDDEN -id "$ORBELO_WINDOW" _NET_WM_STATE || fail "not hidden by the desktop"

restore_from_desktop "$ORBELO_WINDOW"
wait_for_screen "the window as it was, M at rest" "$SHOT" same_as "$ROLLED_SHOT" WINDOW
