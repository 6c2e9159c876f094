#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up a fresh wine prefix in DIR, for the wine tests to copy.
#   wineprefix.sh DIR
set -euo pipefail
prefix=$1
# What a test killed before its end left of its copy goes too.
rm -rf "$prefix" "$prefix"-test.*
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
FONTCONFIG_FILE=$(cd "$(dirname "$0")" && pwd)/fonts.conf
export FONTCONFIG_FILE
# No window to show while setting up: no X server is needed.
unset DISPLAY WAYLAND_DISPLAY
/usr/lib/wine/wine64 wineboot --init
# Everything on disk before a test copies it: the server writes the
# registry out as it ends.
/usr/lib/wine/wineserver --wait
[[ -f $prefix/system.reg && -f $prefix/user.reg ]] || { echo "wineboot made no registry in $prefix" >&2; exit 1; }
