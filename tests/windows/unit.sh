#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A GoogleTest program built for Windows, run under wine; it passes when
# every test in it does, as its exit status says.
#   unit.sh PROGRAM.exe
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
status=0
"$WINE" "$1" || status=$?
((status == 0)) || fail "$(basename "$1") ended with status $status"
