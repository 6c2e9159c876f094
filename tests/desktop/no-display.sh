#!/usr/bin/env bash
# With no screen to reach, the program says so in one line and ends with a
# non-zero status instead of aborting.
set -euo pipefail
for display in "" ":4242"; do
    status=0
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$1" 2>&1 >/dev/null) || status=$?
    ((status == 1)) || { echo "FAIL: DISPLAY='$display': status $status" >&2; exit 1; }
    [[ $(wc -l <<<"$err") == 1 && $err == "orbelo: "* ]] || { echo "FAIL: DISPLAY='$display': $err" >&2; exit 1; }
done
