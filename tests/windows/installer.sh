#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer, run silently (/S) as a player with no administrator rights,
# puts the program folder exactly as built in the player's own programs
# folder, a Start-menu entry to it, and an uninstall entry under HKCU; the
# installed program starts and ends with its exit coin; the uninstaller,
# silently too, takes all of it away again: the prefix's files are as before
# the installation, and the key is gone.
# Read from the prefix's own folders and registry, not from what the
# installer says.
#   installer.sh SETUP.exe STAGE
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
setup=$1 stage=$2
start_session 1024 768

programs=$WINE_USER_DIR/AppData/Local/Programs
installed=$programs/Orbelo
shortcut="$WINE_USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orbelo.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelo'

# wine's first start in the copied prefix makes folders of its own: they
# are there before the count.
"$WINE" wineboot >/dev/null 2>&1
wine_idle

# Every file and folder a program may leave behind in the prefix, wine's own
# system folder aside. The temporary folder is checked on its own below: the
# uninstaller runs from a copy of itself there, which cannot delete itself
# and is left for Windows to delete at the next restart. Where that folder
# is differs between wines (users/NAME/Temp in wine 8, AppData/Local/Temp
# in wine 10, as on Windows): wine says.
drive_c=$(realpath "$WINEPREFIX/drive_c")
temporary=$("$WINE" cmd /c echo %TEMP% | tr -d '\r')
temporary=$(realpath "$("$WINE" winepath -u "$temporary" | tr -d '\r')")
[[ $temporary == "$drive_c"/* && -d $temporary ]] ||
    fail "wine names no temporary folder in the prefix: $temporary"
prefix_files() {
    (cd "$drive_c" && find . -path ./windows -prune -o -path "./${temporary#"$drive_c/"}" -prune -o -print | sort)
}
wine_idle
prefix_files >"$SESSION_DIR/before.txt"

status=0
"$WINE" "$setup" /S || status=$?
((status == 0)) || fail "the installer ended with status $status"
wine_idle

(cd "$stage" && find . -type f | sort) >"$SESSION_DIR/built.txt"
(cd "$installed" && find . -type f ! -name desinstalar.exe | sort) >"$SESSION_DIR/installed.txt" ||
    fail "nothing installed in $installed"
diff -u "$SESSION_DIR/built.txt" "$SESSION_DIR/installed.txt" >&2 ||
    fail "the installed folder is not the program folder as built"
while read -r file; do
    cmp -s "$stage/$file" "$installed/$file" || fail "installed $file differs from the built one"
done <"$SESSION_DIR/built.txt"
[[ -f $installed/desinstalar.exe ]] || fail "no uninstaller"
[[ -f $shortcut ]] || fail "no Start-menu entry"
# The shortcut names the installed program; a .lnk keeps the path in UTF-16.
grep -qaP 'o\x00r\x00b\x00e\x00l\x00o\x00\.\x00e\x00x\x00e' "$shortcut" || fail "the Start-menu entry does not lead to orbelo.exe"
"$WINE" reg query "$key" /v UninstallString >"$SESSION_DIR/key.txt" 2>&1 || fail "no uninstall key $key"
grep -q 'desinstalar.exe' "$SESSION_DIR/key.txt" || fail "the uninstall key names no uninstaller: $(cat "$SESSION_DIR/key.txt")"

# The installed program starts, shows its picture and ends with S.
export ORBELO_EXE=$installed/orbelo.exe
start_orbelo "$(dirname "$0")/orbelo-under-wine"
drag_off S
ends_with_status 0
# The window is gone: a failure from here on has none to tell of.
ORBELO_WINDOW=""
wine_idle

# It returns at once, its status telling nothing, and works on from a copy
# of itself: what it did is read from the prefix once that is done.
"$WINE" "$installed/desinstalar.exe" /S || true
gone() { [[ ! -e $installed && ! -e $shortcut ]]; }
wait_until "the uninstaller to remove the program" gone
wine_idle
if "$WINE" reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall key $key is still there"
fi
wine_idle
prefix_files >"$SESSION_DIR/after.txt"
diff -u "$SESSION_DIR/before.txt" "$SESSION_DIR/after.txt" >&2 ||
    fail "the uninstaller left files behind (above)"
# That copy must have asked for its deletion at the restart. wine does what
# was asked whenever it starts anew, which the checks above may or may not
# have made it do: a restart of the prefix makes sure.
"$WINE" wineboot --restart >/dev/null 2>&1
wine_idle
left=$(find "$temporary" -type f)
[[ -z $left ]] || fail "files left in the temporary folder after a restart: $left"
