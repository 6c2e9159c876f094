# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine for one test, sourced after session.sh: a copy of the run's prefix
# (ORBELO_WINEPREFIX, made by wineprefix.sh) of the test's own, and its wine
# server ended with the session.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[[ -x $WINE ]] || fail "wine is not installed (Debian: wine64)"
[[ -f ${ORBELO_WINEPREFIX:-}/system.reg ]] ||
    fail "no prepared wine prefix in ORBELO_WINEPREFIX (tests/windows/wineprefix.sh makes it)"
# wine starts services of its own beside the program: a start takes seconds.
((DEADLINE_SECONDS >= 60)) || DEADLINE_SECONDS=60
export DEADLINE_SECONDS

# wine_idle: waits for every wine process of the prefix to end, and its
# server with them, which writes the registry out as it ends.
wine_idle() {
    timeout "$DEADLINE_SECONDS" "$WINESERVER" --wait || fail "wine's processes did not end"
}

# wine's processes go with their server, and the copy with them; then the
# session's end as usual.
end_wine() {
    "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$WINE_COPY"
}
WINE_COPY=$(mktemp -d "${ORBELO_WINEPREFIX%/}-test.XXXXXX")
trap 'end_wine; end_session' EXIT

# Beside the prepared prefix, on its file system: the copy is made of hard
# links, since wine never writes into the copied files in place and some
# 700 MB of its DLLs need not be copied for each test. The registry, which it
# does write, is a copy of its own.
# No Mono or Gecko to offer to install: nothing here needs them.
export WINEPREFIX=$WINE_COPY/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cp -al "$ORBELO_WINEPREFIX" "$WINEPREFIX"
for registry in "$ORBELO_WINEPREFIX"/*.reg; do
    cp --remove-destination "$registry" "$WINEPREFIX/"
done

# A Windows machine has no Isabella: see fonts.conf.
FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fonts.conf
export FONTCONFIG_FILE

# The prefix's own folders, as wine shows them to the program.
WINE_USER_DIR=$WINEPREFIX/drive_c/users/$(id -un)
