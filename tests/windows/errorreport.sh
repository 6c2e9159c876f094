#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The error report under wine: the program's own report (tst_errorreport,
# built for Windows) shows its message box from inside the event loop and
# ends with status 1, and the test program, which reads the box, passes. It
# runs from a copy of the program folder as installed, with the DLLs and
# plugins a player has: a Qt built without what the box needs fails here.
#   errorreport.sh TEST.exe STAGE
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
test_program=$1 stage=$2
start_session 1024 768

folder=$SESSION_DIR/Orbelo
cp -r "$stage" "$folder"
cp "$test_program" "$folder/"
status=0
timeout "$DEADLINE_SECONDS" "$WINE" "$folder/$(basename "$test_program")" \
    >"$SESSION_DIR/report.out" 2>&1 || status=$?
((status == 0)) || fail "the error report's test ended with status $status"
# The accented word comes out in the console's code page: the rest of the
# line is enough.
LC_ALL=C grep -aq "orbelo: Error en tiempo de ejecuci.* '6': Desbordamiento" "$SESSION_DIR/report.out" ||
    fail "no report on stderr: $(cat "$SESSION_DIR/report.out")"
