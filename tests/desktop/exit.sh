#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# S, with any button, ends the program at once with status 0: on its
# release, not on the press.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

hold S 3
release 3
ends_with_status 0
