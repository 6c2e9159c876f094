#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The player's build (the "run" preset that ./run uses) configures and builds
# in a clean tree with every test-only package out of its sight, so nothing
# the tests need can creep into what a player must install. git is one: a
# player's clone may be copied onto a machine without it.
#   run-build.sh SOURCE_DIR
set -euo pipefail
source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cd "$source"
cmake --preset run -B "$tree" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Git=ON >"$tree/configure.log" 2>&1 ||
    { cat "$tree/configure.log"; echo "FAIL: the player's build does not configure" >&2; exit 1; }
cmake --build "$tree" >"$tree/build.log" 2>&1 ||
    { cat "$tree/build.log"; echo "FAIL: the player's build does not build" >&2; exit 1; }
[[ -x $tree/orbelo ]] || { echo "FAIL: no program was built" >&2; exit 1; }
extra=$(find "$tree" -maxdepth 3 -type f -executable -name 'tst_*' -o -type f -executable -name '*-bench' -o -type f -executable -name 'orbelo-assetgen')
[[ -z $extra ]] || { echo "FAIL: the player's build builds test programs too: $extra" >&2; exit 1; }
