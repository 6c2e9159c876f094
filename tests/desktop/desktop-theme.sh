#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whatever desktop the player is on, the program loads none of its look:
# once the window is painted, no platform theme plugin and no GTK is mapped
# into the process. A theme the player asks for by name is still loaded,
# which also shows that this test sees one when it is there.
source "$(dirname "$0")/lib/session.sh"

# name|the session's environment|mapped: "none" of a theme, or "gtk"
cases=(
    "bare session||none"
    "GNOME|XDG_CURRENT_DESKTOP=GNOME|none"
    "GNOME by its distribution's name|XDG_CURRENT_DESKTOP=ubuntu:GNOME|none"
    "GNOME naming no theme|XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=none|none"
    "Cinnamon|XDG_CURRENT_DESKTOP=X-Cinnamon|none"
    "XFCE|XDG_CURRENT_DESKTOP=XFCE|none"
    "KDE Plasma|XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5|none"
    "the player asks for GTK|XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3|gtk"
)

# theme_objects PID: the shared objects of a look mapped into the process:
# Qt's theme plugins and GTK 3 (with GDK, which the GTK theme maps first).
theme_objects() {
    awk '$6 ~ /\/platformthemes\/|\/libgtk-3\.so|\/libgdk-3\.so/ {print $6}' "/proc/$1/maps" | sort -u
}

# The program is started with the desktop's variables of each case alone.
without_desktop=(env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u KDE_SESSION_VERSION)

gtk_is_mapped() {
    [[ $(theme_objects "$1") == *libgtk-3.so* ]]
}

start_session
for case in "${cases[@]}"; do
    IFS='|' read -r name environment expected <<<"$case"
    read -r -a variables <<<"$environment"
    case $expected in
    none)
        # By the first paint Qt has long chosen its theme.
        start_orbelo "${without_desktop[@]}" "${variables[@]}" "$1"
        [[ -z $(theme_objects "$ORBELO_PID") ]] ||
            fail "$name: a look was loaded: $(theme_objects "$ORBELO_PID" | tr '\n' ' ')"
        ;;
    gtk)
        # GTK's own hidden leader window is named after the program too, so
        # the window cannot be told apart by name: wait for GTK itself.
        "${without_desktop[@]}" "${variables[@]}" "$1" >"$SESSION_DIR/orbelo.out" 2>&1 &
        ORBELO_PID=$!
        SESSION_PIDS+=("$ORBELO_PID")
        wait_until "$name: GTK to be loaded (is qt6-gtk-platformtheme installed?)" gtk_is_mapped "$ORBELO_PID"
        ;;
    esac
    mapped=$(theme_objects "$ORBELO_PID" | tr '\n' ' ')
    echo "$name: ${mapped:-no theme}"
    stop_orbelo
done
