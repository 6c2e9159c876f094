#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# orbelo.exe under wine reads, one by one, only the families of the faces it
# shows by the time its window is painted and still: Isabella, and the
# dialogs' face that Windows itself asks for. Qt lists the system's families
# at its start in one call; a request that a face meets only nearly (another
# weight) makes it read each family in turn for a better one, and its start
# then grows with the fonts the machine has. Wine's own trace of the GDI
# font calls is the witness.
#   families-read.sh ORBELO.EXE
source "$(dirname "$0")/../desktop/lib/session.sh"
source "$(dirname "$0")/wine.sh"
export ORBELO_EXE=$1
start_session
WINEDEBUG=trace+font start_orbelo "$(dirname "$0")/orbelo-under-wine"

# Each family read: "trace:font:font_EnumFonts facename = L"NAME" charset N".
mapfile -t families < <(sed -n 's/.*trace:font:font_EnumFonts facename = L"\([^"]*\)".*/\1/p' \
    "$SESSION_DIR/orbelo.out" | sort -u)
((${#families[@]})) || skip "this wine traces no font enumeration; nothing to count"
for family in "${families[@]}"; do
    case $family in
    Isabella | "MS Shell Dlg" | "MS Shell Dlg 2") ;;
    *) fail "the start read the family \"$family\"; all it read: ${families[*]}" ;;
    esac
done
