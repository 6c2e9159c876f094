# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine for one test, sourced after session.sh: a copy of the run's prefix
# (ORBELO_WINEPREFIX, made by wineprefix.sh) in the session's folder, and
# its wine server ended with the session.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[[ -x $WINE ]] || fail "wine is not installed (Debian: wine64)"
[[ -f ${ORBELO_WINEPREFIX:-}/system.reg ]] ||
    fail "no prepared wine prefix in ORBELO_WINEPREFIX (tests/windows/wineprefix.sh makes it)"
# No Mono or Gecko to offer to install: nothing here needs them.
export WINEPREFIX=$SESSION_DIR/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Hard links: wine never writes into the copied files in place, and some
# 700 MB of its DLLs need not be copied for each test. The registry, which it
# does write, is a copy of its own.
cp -al "$ORBELO_WINEPREFIX" "$WINEPREFIX"
for registry in "$ORBELO_WINEPREFIX"/*.reg; do
    cp --remove-destination "$registry" "$WINEPREFIX/"
done

export FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fonts.conf

# The prefix's own folders, as wine shows them to the program.
WINE_USER_DIR=$WINEPREFIX/drive_c/users/$(id -un)

# wine's processes go with their server; then the session's end as usual.
end_wine() {
    "$WINESERVER" -k 2>/dev/null || true
}
trap 'end_wine; end_session' EXIT
