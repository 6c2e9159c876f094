#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up a fresh wine prefix in DIR, for the wine tests to copy.
#   wineprefix.sh DIR
set -euo pipefail
prefix=$1
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export FONTCONFIG_FILE=$(cd "$(dirname "$0")" && pwd)/fonts.conf
# No window to show while setting up: no X server is needed.
unset DISPLAY WAYLAND_DISPLAY
/usr/lib/wine/wine64 wineboot --init
# Everything on disk before a test copies it: the server writes the
# registry out as it ends.
/usr/lib/wine/wineserver --wait
[[ -f $prefix/system.reg && -f $prefix/user.reg ]] || { echo "wineboot made no registry in $prefix" >&2; exit 1; }
