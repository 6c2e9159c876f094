#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release is the same bytes however and whenever it is built: two
# copies of this checkout, in folders of different lengths, each build the
# Windows release and the Debian package, the second after the first has
# ended, in a later second, in another time zone and with another umask,
# neither given SOURCE_DATE_EPOCH, the first reaching the Windows Qt through
# a link of its own; every file of the release must match.
#   reproducible.sh SOURCE_DIR QT_PREFIX
set -euo pipefail
source=$1 qt=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The checkout as it is, uncommitted changes and all, with its .git (the
# commit's time comes from there) and without its build trees.
copy() {
    mkdir -p "$1"
    if [[ $(git -C "$source" rev-parse --show-toplevel 2>/dev/null) == "$(cd "$source" && pwd -P)" ]]; then
        { git -C "$source" ls-files -z --cached --others --exclude-standard; printf '.git\0'; } |
            tar --create -C "$source" --null --files-from=- --ignore-failed-read --warning=no-failed-read -f -
    else
        tar --create --exclude=./build --exclude='./build-*' -C "$source" -f - .
    fi | tar --extract -C "$1" -f -
}

# build TREE QT TZ UMASK: the Windows release, as scripts/package-windows
# makes it, against the Qt this tree uses, and the Debian package, with
# scripts/package-debian.
build() {
    local tree=$1 log=$1.log
    (
        cd "$tree"
        umask "$4"
        export TZ=$3 LANG=C.UTF-8
        unset SOURCE_DATE_EPOCH
        cmake --preset windows -DBUILD_TESTING=OFF -DORBELO_QT_WINDOWS="$2"
        cmake --build build/windows --target windows_release
        scripts/package-debian
    ) >"$log" 2>&1 || { tail -n 40 "$log"; fail "the copy in $tree did not build"; }
}

first=$work/a
second=$work/copy-with-a-longer-name
copy "$first"
copy "$second"
# Qt is resolved once: the cache's own link may be turned to another build
# meanwhile.
ln -s "$qt" "$work/qt-windows"
build "$first" "$work/qt-windows" UTC 022
# A time the first build wrote in (a __TIME__, a date taken when it ran)
# must show: the second starts in a later second than the first ended.
ended=$(date +%s)
deadline=$((SECONDS + 10))
while (($(date +%s) <= ended)); do
    ((SECONDS < deadline)) || fail "the clock does not move"
    sleep 0.1
done
build "$second" "$qt" America/Mexico_City 002

release() {
    (cd "$1/build" && find windows/Orbelo -type f && ls windows/orbelo.exe windows/Orbelo-*-setup.exe \
        windows/Orbelo-*.zip windows/Orbelo-*-fuentes*.tar* windows/SHA256SUMS \
        package/orbelo_*.deb package/SHA256SUMS) | LC_ALL=C sort
}
files=$(release "$first")
[[ $files == "$(release "$second")" ]] || fail "the two builds made different files: $(diff <(echo "$files") <(release "$second"))"
for kind in setup.exe .zip fuentes.tar.xz fuentes-Qt.tar .deb; do
    grep -q -e "$kind\$" <<<"$files" || fail "no file ending in $kind was made"
done
different=()
while read -r file; do
    cmp -s "$first/build/$file" "$second/build/$file" || different+=("$file")
done <<<"$files"
if ((${#different[@]})); then
    for file in "${different[@]}"; do
        echo "differs: $file ($(cmp -l "$first/build/$file" "$second/build/$file" 2>/dev/null | wc -l) bytes; first at $(cmp "$first/build/$file" "$second/build/$file" | sed 's/.*differ: //'))" >&2
    done
    fail "${#different[@]} of the release's files differ between the two builds"
fi
echo "$(wc -l <<<"$files") files, the same bytes in both builds"
