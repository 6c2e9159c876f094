#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gathers the Windows program as it is installed: orbelo.exe with every DLL
# it loads and nothing more, the numbers' face and the licences.
#   stage.sh EXE FACE QT_PREFIX CXX STAGE LISTS
# STAGE is made afresh. LISTS receives what the installer script includes:
# install.nsh and uninstall.nsh, one line per file and folder, and the
# licence page licence-page.txt.
# The DLLs are those named by the import tables, followed from DLL to DLL,
# so that one that Qt or the compiler starts to need comes along by itself;
# the plugins, which Qt loads by name, are listed here.
set -euo pipefail
exe=$1 face=$2 qt=$3 cxx=$4 stage=$5 lists=$6
objdump=${cxx%g++*}objdump
strip=${cxx%g++*}strip

rm -rf "$stage"
mkdir -p "$stage/licencias"
cp "$exe" "$stage/"
# A shared Qt looks for its plugins in these folders beside the program; a
# static one has them inside orbelo.exe. The skin is JPEG; the emblem and
# the pointer are PNG, which Qt reads without a plugin.
if [[ -f $qt/bin/Qt6Core.dll ]]; then
    for plugin in platforms/qwindows.dll imageformats/qjpeg.dll; do
        mkdir -p "$stage/$(dirname "$plugin")"
        cp "$qt/plugins/$plugin" "$stage/$plugin"
    done
fi
cp "$face" "$stage/Isabella.ttf"

# where_is DLL: the Qt build's or the compiler's copy; nothing for Windows'
# own DLLs.
where_is() {
    if [[ -f $qt/bin/$1 ]]; then
        echo "$qt/bin/$1"
        return
    fi
    local found
    found=$("$cxx" -print-file-name="$1")
    [[ $found == */* ]] && echo "$found"
    return 0
}
added=1
while ((added)); do
    added=0
    while read -r binary; do
        for dll in $("$objdump" -p "$binary" | awk '/DLL Name:/ {print $3}'); do
            [[ ! -e $stage/$dll ]] || continue
            source=$(where_is "$dll")
            [[ -n $source ]] || continue
            cp "$source" "$stage/$dll"
            added=1
        done
    done < <(find "$stage" -name '*.exe' -o -name '*.dll')
done
# Debugging symbols are for the build tree; a player's copy does without.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$strip" --strip-unneeded {} +

licences=$stage/licencias
repo=$(cd "$(dirname "$0")/../.." && pwd)
cp LICENCIAS.txt "$licences/"
cp "$repo/LICENSES/GPL-3.0-or-later.txt" "$repo/LICENSES/CC-BY-SA-4.0.txt" \
    "$repo/LICENSES/LGPL-3.0-only.txt" "$licences/"
# Which Qt went in, from which Debian, and changed how: the source and the
# patches scripts/build-windows-qt took, by the same rule.
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_source_version%%+*}
debian_release=$(. /etc/os-release && echo "$VERSION_ID")
patches=(qt-"$qt_version"-*.patch)
if [[ -e ${patches[0]} ]]; then
    cat "${patches[@]}" >"$licences/Qt-cambio.patch"
    changes="con los cambios de Qt-cambio.patch, que está en esta carpeta"
else
    changes="sin cambios"
fi
sed -e "s/@QT_VERSION@/$qt_version/" -e "s/@QT_SERIES@/${qt_version%.*}/" \
    -e "s/@QT_SOURCE_VERSION@/$qt_source_version/" -e "s/@DEBIAN_RELEASE@/$debian_release/" \
    -e "s/@QT_CHANGES@/$changes/" -e "s/@QT_SOURCE_ARCHIVE@/${QT_SOURCE_ARCHIVE:?the Qt source archive is not named}/" LEEME-Qt.txt >"$licences/Qt-LEEME.txt"
# Debian 13 renamed the libraries' packages (libqt6core6t64): the tools'
# package, whose version is the one above, keeps its name.
cp /usr/share/doc/qt6-base-dev-tools/copyright "$licences/Qt-copyright.txt"
cp /usr/share/doc/fonts-isabella/copyright "$licences/Isabella-copyright.txt"
cp /usr/share/common-licenses/LGPL-2 "$licences/LGPL-2.0.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/GCC-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$licences/mingw-w64-copyright.txt"

# The zip keeps each file's Unix mode, and it and the installer each file's
# time: the same modes under any umask, and the commit's time
# (SOURCE_DATE_EPOCH), not the copy's.
chmod -R u=rwX,go=rX "$stage"
find "$stage" -exec touch -h -d "@${SOURCE_DATE_EPOCH:?the commit time is not given}" {} +

# The installer's licence page shows the summary and the licences of what
# the player runs; the installer's own Unicode build wants the UTF-8 marked.
{
    printf '\xef\xbb\xbf'
    for text in LICENCIAS.txt GPL-3.0-or-later.txt LGPL-3.0-only.txt LGPL-2.0.txt CC-BY-SA-4.0.txt; do
        cat "$licences/$text"
        printf '\n\n'
    done
} >"$lists/licence-page.txt"

# NSIS paths are Windows paths. The uninstaller removes exactly what was
# installed, files first, then each folder deepest first and only if empty:
# whatever else a player put in the folder stays.
cd "$stage"
{
    find . -type f | sort | while read -r file; do
        file=${file#./}
        folder=$(dirname "$file")
        [[ $folder == . ]] && folder="" || folder="\\${folder//\//\\}"
        echo "SetOutPath \"\$INSTDIR$folder\""
        echo "File \"$stage/$file\""
    done
    echo "SetOutPath \"\$INSTDIR\""
} >"$lists/install.nsh"
{
    find . -type f | sort | while read -r file; do
        file=${file#./}
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    find . -mindepth 1 -type d | sort -r | while read -r folder; do
        folder=${folder#./}
        echo "RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
} >"$lists/uninstall.nsh"
