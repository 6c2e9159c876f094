# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the desktop holds, read from the X server as a taskbar or a pager
# would: the program's windows, whether each is shown, hidden or minimised,
# where it stands, and the top level that stands for it on the screen.
# Sourced by session.sh. ORBELO_WINDOW is the main window, HELP_WINDOW the
# help window once the program has made it.

# find_window TITLE: prints the id of the program's window titled TITLE, if
# it has one. xdotool walks the whole window tree, and a window destroyed
# under the walk ends it with BadWindow; window managers make and drop
# windows of their own as they take a new one in (kwin nearly every time),
# so a walk cut short that way says nothing and is walked again.
find_window() {
    local found error=$SESSION_DIR/find-window.err deadline=$((SECONDS + DEADLINE_SECONDS))
    until found=$(xdotool search --all --pid "$ORBELO_PID" --name "^$1\$" 2>"$error") ||
        [[ $(<"$error") != *BadWindow* ]]; do
        ((SECONDS < deadline)) || fail "the window tree never held still for a search"
    done
    [[ -n $found ]] && echo "${found%%$'\n'*}"
}

# has_property TEXT XPROP_ARGUMENTS...: what xprop prints holds TEXT.
# (No "| grep -q" here: under pipefail its early exit fails the pipeline.)
has_property() {
    local text=$1
    shift
    [[ $(xprop "$@" 2>/dev/null) == *"$text"* ]]
}

is_viewable() {
    [[ $(xwininfo -id "$1") == *'Map State: IsViewable'* ]]
}

is_unmapped() {
    [[ $(xwininfo -id "$1") == *'Map State: IsUnMapped'* ]]
}

is_iconic() {
    has_property 'window state: Iconic' -id "$1" WM_STATE
}

# The window manager manages the window (normal or minimised): it is in its
# client list, the list a taskbar shows.
is_managed() {
    local clients
    clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null) || return 1
    [[ " ${clients#*# }," == *" $(printf '0x%x' "$1"),"* ]]
}

# Minimised: iconic, and still in the desktop's list. A desktop may let go of
# a window and leave its WM_STATE saying iconic (fluxbox).
is_minimised() {
    is_managed "$1" && is_iconic "$1"
}

# Shown: on the screen and not minimised. A minimised window may stay mapped
# (mutter keeps it so, for its previews).
is_shown() {
    is_viewable "$1" && ! is_iconic "$1"
}

# A hidden window shown again is on the screen, or the desktop has taken it
# in minimised: what to wait for before telling which.
is_shown_or_minimised() {
    is_shown "$1" || is_minimised "$1"
}

# has_wm_state ID: the window manager has taken the window in hand. Every one
# sets ICCCM's WM_STATE; not every one sets _NET_FRAME_EXTENTS on a window
# without a frame (kwin and mutter do not).
has_wm_state() {
    has_property 'window state:' -id "$1" WM_STATE
}

has_taskbar_entry() {
    ! has_property _NET_WM_STATE_SKIP_TASKBAR -id "$1" _NET_WM_STATE
}

active_window_is() {
    [[ $(xprop -root -notype _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$1")"* ]]
}

# window_geometry ID: prints "X Y WIDTH HEIGHT" of the client area on screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF}
        END {print x, y, w, h}'
}

# is_at WINDOW X Y: the window's client area stands at X,Y on the screen.
is_at() {
    local x y
    read -r x y _ _ < <(window_geometry "$1")
    [[ "$x,$y" == "$2,$3" ]]
}

# The window tree. top_levels: the root window's children, the windows the
# desktop maps and stacks, one id a line.
top_levels() {
    xwininfo -root -children | awk '/^ +0x/ {print $1}'
}

# top_level ID: the top level that stands on the screen for the window: the
# window manager's frame around it, or the window itself where the window
# manager gave it none.
top_level() {
    local id=$1 tree
    while tree=$(xwininfo -children -id "$id") &&
        [[ $(awk '/Parent window id:/ {print $4}' <<<"$tree") != $(awk '/Root window id:/ {print $4}' <<<"$tree") ]]; do
        id=$(awk '/Parent window id:/ {print $4}' <<<"$tree")
    done
    printf '0x%x\n' "$id"
}

toplevel_geometry() {
    window_geometry "$(top_level "$1")"
}

# work_area: "X Y WIDTH HEIGHT" of the screen less the window manager's
# panels, as it announces it; the whole screen where it announces none.
work_area() {
    local area
    area=$(xprop -root -notype _NET_WORKAREA)
    if [[ $area == *' = '* ]]; then
        area=${area#* = }
        tr -d , <<<"$area" | awk '{print $1, $2, $3, $4}'
    else
        xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print 0, 0, w, h}'
    fi
}

# check_size_and_place: the main window is 300 x 200 and centred on the work
# area, an odd margin rounded down; ORBELO_X and ORBELO_Y then hold its place.
check_size_and_place() {
    local width height area_x area_y area_width area_height centre
    read -r ORBELO_X ORBELO_Y width height < <(window_geometry "$ORBELO_WINDOW")
    [[ "$width x $height" == "300 x 200" ]] || fail "window is $width x $height"
    read -r area_x area_y area_width area_height < <(work_area)
    centre="$((area_x + (area_width - 300) / 2)),$((area_y + (area_height - 200) / 2))"
    [[ "$ORBELO_X,$ORBELO_Y" == "$centre" ]] ||
        fail "window is at $ORBELO_X,$ORBELO_Y, not centred on the work area $area_width x $area_height+$area_x+$area_y"
}

# window_report ID: where the window stands and what the desktop made of it.
window_report() {
    local info
    info=$(xwininfo -id "$1")
    echo "--- window $1 $(grep -o '"[^"]*"' <<<"$info" | head -n 1):" \
        "$(window_geometry "$1" | tr ' ' ,)," \
        "$(grep -o 'Map State: [A-Za-z]*' <<<"$info")," \
        "$(xprop -id "$1" WM_STATE | grep -o 'window state: [A-Za-z]*' || echo 'no WM_STATE')," \
        "$(xprop -id "$1" _NET_WM_STATE)"
}

# Another program's window: an xmessage, known by its name.
# other_window NAME: prints its id, if it has one.
other_window() {
    local found
    found=$(xdotool search --classname "^$1\$" 2>/dev/null) || return 1
    echo "${found%%$'\n'*}"
}

# open_other_window NAME XMESSAGE_ARGUMENT...: starts it and waits until it
# is on the screen; sets OTHER_PID and OTHER_WINDOW.
open_other_window() {
    local name=$1
    shift
    xmessage -name "$name" "$@" >/dev/null 2>&1 &
    OTHER_PID=$!
    SESSION_PIDS+=("$OTHER_PID")
    wait_until "the other program's window ($name)" other_window_is_viewable "$name"
    OTHER_WINDOW=$(other_window "$name")
}

other_window_is_viewable() {
    local id
    id=$(other_window "$1") && is_viewable "$id"
}
