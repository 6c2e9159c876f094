#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package, checks it the way Debian does (lintian without
# an error or a warning) and checks what it installs (desktop entry, AppStream
# metainfo, icons, manual pages that man finds and renders, a hardened
# binary, computed dependencies that resolve here), then unpacks it into a
# throw-away root and starts the program the way the menu entry does.
#   package.sh BUILD_DIR
source "$(dirname "$0")/../desktop/lib/session.sh"
build=$1

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$SESSION_DIR/deb" >"$SESSION_DIR/cpack.log" ||
    fail "cpack: $(cat "$SESSION_DIR/cpack.log")"
deb=$(echo "$SESSION_DIR"/deb/orbelo_*.deb)
[[ -f $deb ]] || fail "no package was made"
# The sums beside it list it, and it alone, by its bare name.
sums=$SESSION_DIR/deb/SHA256SUMS
[[ -f $sums && $(awk '{print $2}' "$sums") == "$(basename "$deb")" ]] ||
    fail "SHA256SUMS does not list the package alone: $(cat "$sums" 2>/dev/null)"
(cd "$SESSION_DIR/deb" && sha256sum --check --quiet --strict SHA256SUMS) || fail "SHA256SUMS has a wrong sum"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies not computed: $depends"
# Qt loads it at run time, so only the list written by hand names it.
[[ $depends =~ (^|, )qt6-wayland(,|$) ]] || fail "the package does not depend on qt6-wayland: $depends"
apt-get install --simulate "$deb" >"$SESSION_DIR/apt.log" 2>&1 || fail "not installable here: $(tail -n 5 "$SESSION_DIR/apt.log")"

# Informational tags are advice; errors and warnings break Debian's rules.
lintian --fail-on error,warning --info "$deb" >"$SESSION_DIR/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^(E|W):' "$SESSION_DIR/lintian.log" || cat "$SESSION_DIR/lintian.log")"

root=$SESSION_DIR/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
desktop_file=$share/applications/es.orbelo.Orbelo.desktop
metainfo=$share/metainfo/es.orbelo.Orbelo.metainfo.xml
desktop-file-validate "$desktop_file" || fail "desktop entry"
appstreamcli validate --pedantic --no-net "$metainfo" >"$SESSION_DIR/appstream.log" ||
    fail "metainfo: $(cat "$SESSION_DIR/appstream.log")"
for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/es.orbelo.Orbelo.png
    [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x${size}" ]] || fail "no ${size} px icon"
done

# One version everywhere a player or a software centre reads it.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$share/doc/orbelo/changelog.gz" | dpkg-parsechangelog -l - -S Version) ||
    fail "the changelog does not parse"
[[ $changelog_version == "$version" ]] || fail "the changelog's newest entry is $changelog_version, the package $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[[ $release == "$version" ]] || fail "the metainfo's newest release is '$release', the package $version"

# What "man orbelo" finds once installed, in English and in Spanish, and
# renders without a complaint from groff.
for language in en es; do
    expected=$share/man/man6/orbelo.6.gz
    [[ $language == en ]] || expected=$share/man/$language/man6/orbelo.6.gz
    page=$(MANPATH=$share/man man -L "$language" -w orbelo 2>&1) || fail "man finds no $language page: $page"
    [[ $page == "$expected" ]] || fail "man finds '$page' for $language, not $expected"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "the $language manual page renders with warnings: $warnings"
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    [[ ${rendered%%$'\n'*} == "ORBELO(6)"* && $rendered == *"orbelo - "* ]] ||
        fail "the $language manual page does not render as orbelo(6): ${rendered:0:200}"
done

# Hardened as Debian's build flags harden on this release and architecture,
# as far as hardening-check sees. It cannot see control-flow protection:
# Debian's C runtime (crt1.o, crti.o, of Debian 12 and 13 alike) is not
# marked for it, so no program linked with it is, however it was built; and
# it asks for arm64's branch protection on every architecture.
debian_flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
program=$root/usr/games/orbelo
status=0
missing=$(hardening-check --lintian "$program") || status=$?
((status <= 1)) || fail "hardening-check did not run: $missing"
for tag in $missing; do
    case ${tag%%:*} in
    no-cfprotection) continue ;;
    no-branchprotection) [[ $debian_flags == *-mbranch-protection* ]] || continue ;;
    esac
    fail "not hardened: ${tag%%:*}: $(hardening-check "$program")"
done
# What it cannot see, the compiler's record of its switches in the
# unstripped build tells, for every C++ unit: stack clash protection (which
# hardening-check finds only in a function whose frame outgrows a page),
# and control-flow protection where Debian's flags have it (Debian 13's).
switches=(-fstack-protector-strong -fstack-clash-protection)
[[ $debian_flags != *-fcf-protection* ]] || switches+=(-fcf-protection)
units=$(readelf --debug-dump=info "$build/orbelo" | grep -o 'DW_AT_producer.*GNU C++.*' || true)
[[ -n $units ]] || fail "no C++ unit in $build/orbelo's debugging information"
for switch in "${switches[@]}"; do
    unbuilt=$(grep -v -e "$switch" <<<"$units" || true)
    [[ -z $unbuilt ]] || fail "built without $switch: ${unbuilt%%$'\n'*}"
done

exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
binary=$(PATH="$root/usr/games" command -v "$exec_line") || fail "the menu entry runs '$exec_line', which the package lacks"
start_session 1024 768
start_orbelo "$binary"
