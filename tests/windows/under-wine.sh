#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one of the real-window tests of tests/desktop/ on orbelo.exe under
# wine: what the player sees and does is the same on Windows as on Linux,
# and so are the checks.
#   under-wine.sh TEST.sh ORBELO.EXE [ARGUMENTS...]
# The test gets a copy of the run's prepared prefix (ORBELO_WINEPREFIX), and
# the wine server of that copy is ended after it. A test that restores a
# window the program minimised first asks restore-probe.sh, with the probe
# in ORBELO_MINIMISE_PROBE, whether this wine can show that at all.
test=$1
export ORBELO_EXE=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
if [[ -n ${ORBELO_MINIMISE_PROBE:-} ]]; then
    "$here/restore-probe.sh" "$ORBELO_MINIMISE_PROBE" || exit
fi
source "$here/../desktop/lib/session.sh"
source "$here/wine.sh"
status=0
"$test" "$here/orbelo-under-wine" "$@" || status=$?
exit "$status"
