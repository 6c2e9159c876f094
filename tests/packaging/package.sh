#!/usr/bin/env bash
# Builds the Debian package, checks what it installs (desktop entry,
# AppStream metainfo, icons, a hardened binary, computed dependencies that
# resolve here), then unpacks it into a throw-away root and starts the
# program the way the menu entry does.
#   package.sh BUILD_DIR
source "$(dirname "$0")/../desktop/session.sh"
build=$1

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$SESSION_DIR/deb" >"$SESSION_DIR/cpack.log" ||
    fail "cpack: $(cat "$SESSION_DIR/cpack.log")"
deb=$(echo "$SESSION_DIR"/deb/orbelo_*.deb)
[[ -f $deb ]] || fail "no package was made"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies not computed: $depends"
apt-get install --simulate "$deb" >"$SESSION_DIR/apt.log" 2>&1 || fail "not installable here: $(tail -n 5 "$SESSION_DIR/apt.log")"

root=$SESSION_DIR/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
desktop_file=$share/applications/es.orbelo.Orbelo.desktop
desktop-file-validate "$desktop_file" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/es.orbelo.Orbelo.metainfo.xml" >"$SESSION_DIR/appstream.log" ||
    fail "metainfo: $(cat "$SESSION_DIR/appstream.log")"
for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/es.orbelo.Orbelo.png
    [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x${size}" ]] || fail "no ${size} px icon"
done
# Control-flow protection is left out: Debian's own C runtime lacks it, so
# no Debian 12 binary can have it.
hardening-check --nocfprotection "$root/usr/bin/orbelo" >"$SESSION_DIR/hardening.log" ||
    fail "not hardened: $(cat "$SESSION_DIR/hardening.log")"

exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
binary=$(PATH="$root/usr/bin" command -v "$exec_line") || fail "the menu entry runs '$exec_line', which the package lacks"
start_session 1024 768
start_orbelo "$binary"
