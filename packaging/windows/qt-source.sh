#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The exact source of the Qt the Windows release carries, in one archive
# beside it, as the LGPL asks of whoever hands out Qt's binaries: Debian's
# source package as scripts/build-windows-qt fetched it (the .dsc, the
# original tarball and Debian's changes), the patches it applied, the script
# itself with its configure line, and the toolchain it built with, each at
# its place in Orbelo's tree so that the script can be run from there.
#   qt-source.sh QT_PREFIX REPO FOLDER OUTPUT
# QT_PREFIX is the Qt the build used; its source lies beside it, in the
# cache, under Debian's version of the host's qt6-base-dev-tools, which is
# how scripts/build-windows-qt names it. Files are dated SOURCE_DATE_EPOCH.
set -euo pipefail
qt=$1 repo=$2 folder=$3 output=$4

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${host_version%%+*}
debian_source=$(dirname "$(readlink -f "$qt")")/qt6-base-source-$host_version
[[ -f $debian_source/.complete ]] ||
    { echo "qt-source.sh: Debian's source of Qt $host_version is not in $debian_source" >&2; exit 1; }

work=$output.d
rm -rf "$work"
mkdir -p "$work/$folder/scripts" "$work/$folder/cmake" "$work/$folder/packaging/windows"
cp "$debian_source"/qt6-base_* "$work/$folder/"
cp "$repo/scripts/build-windows-qt" "$work/$folder/scripts/"
cp "$repo/cmake/mingw-w64.cmake" "$work/$folder/cmake/"
patches=("$repo"/packaging/windows/qt-"$qt_version"-*.patch)
[[ ! -e ${patches[0]} ]] || cp "${patches[@]}" "$work/$folder/packaging/windows/"
# Uncompressed: all but the patches and the script are compressed already.
tar --create --sort=name --format=gnu --mtime="@${SOURCE_DATE_EPOCH:?the commit time is not given}" \
    --owner=0 --group=0 --numeric-owner --mode=a+rX,u+w,go-w \
    --file="$output.part" -C "$work" "$folder"
mv "$output.part" "$output"
rm -rf "$work"
