#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the Windows release hands out beside the installer and the zip: the
# exact source of its Qt, as the LGPL asks, named where the player reads of
# it (licencias/Qt-LEEME.txt), Orbelo's own source, and SHA256SUMS over all.
#   release.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
release=Orbelo-$version
cd "$build"

# Every file of the release, each listed once, with its right sum.
expected=$(printf '%s\n' "$release-setup.exe" "$release.zip" "$release-fuentes.tar.xz" "$release-fuentes-Qt.tar" | LC_ALL=C sort)
for file in $expected; do
    [[ -s $file ]] || fail "the release has no $file"
done
[[ -f SHA256SUMS ]] || fail "the release has no SHA256SUMS"
listed=$(awk '{print $2}' SHA256SUMS)
[[ $listed == "$expected" ]] || fail "SHA256SUMS lists $(echo $listed), not $(echo $expected), in that order"
sha256sum --check --quiet --strict SHA256SUMS || fail "a sum in SHA256SUMS is wrong"

# The note names the Qt source archive the release carries, by its exact name.
named=$(grep -o 'Orbelo-[^ ]*-fuentes-Qt[^ ]*' Orbelo/licencias/Qt-LEEME.txt || true)
[[ $named == "$release-fuentes-Qt.tar" ]] ||
    fail "licencias/Qt-LEEME.txt names '${named:-no archive}' as Qt's source, the release has $release-fuentes-Qt.tar"

# The Qt source is Debian's source package whole, as the .dsc it holds lists
# it (sizes and SHA-256 sums), with the patches and the script that built
# this Qt as they are in this tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xf "$release-fuentes-Qt.tar" -C "$work"
qt_source=$work/$release-fuentes-Qt
dsc=$(echo "$qt_source"/qt6-base_*.dsc)
[[ -f $dsc ]] || fail "the Qt source archive has no .dsc"
in_dsc=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)/\1  \2/p' "$dsc")
[[ -n $in_dsc ]] || fail "$(basename "$dsc") lists no files"
(cd "$qt_source" && sha256sum --check --quiet --strict <<<"$in_dsc") || fail "the Qt source archive does not hold what $(basename "$dsc") lists"
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
[[ $(basename "$dsc") == "qt6-base_${host_version#*:}.dsc" ]] || fail "the Qt source is $(basename "$dsc"), the Qt built is $host_version"
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
qt_version=${host_version%%+*}
for file in scripts/build-windows-qt cmake/mingw-w64.cmake; do
    cmp -s "$source_tree/$file" "$qt_source/$file" || fail "the Qt source archive's $file is not this tree's"
done
for patch in "$source_tree"/packaging/windows/qt-"$qt_version"-*.patch; do
    [[ -e $patch ]] || continue
    cmp -s "$patch" "$qt_source/packaging/windows/$(basename "$patch")" ||
        fail "the Qt source archive lacks $(basename "$patch") as it is here"
done

# Orbelo's source: one folder, the commit's time written in by git archive
# where a clone has the placeholder.
tar -xJf "$release-fuentes.tar.xz" -C "$work"
[[ -f $work/$release/CMakeLists.txt && -x $work/$release/scripts/package-windows ]] ||
    fail "$release-fuentes.tar.xz does not hold Orbelo's tree in $release/"
grep -q 'ORBELO_ARCHIVED_COMMIT_TIME "[0-9]*")' "$work/$release/cmake/archived-commit-time.cmake" ||
    fail "the source archive does not carry its commit's time"
