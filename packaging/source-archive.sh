#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Orbelo's own source as released beside its programs: the commit's files
# in one folder, as .tar.xz, the same bytes from the same commit.
#   source-archive.sh REPO FOLDER OUTPUT
# A source archive without .git, itself unpacked from such an archive, is
# packed again as it is, dated SOURCE_DATE_EPOCH, without its build trees.
set -euo pipefail
repo=$1 folder=$2 output=$3

# git archive dates every file with the commit's time and lists them in the
# tree's order; xz single-threaded, which cuts the stream the same way
# whatever the number of cores.
# (A source archive unpacked inside another clone is not that clone.)
if [[ $(git -C "$repo" rev-parse --show-toplevel 2>/dev/null) == "$(cd "$repo" && pwd -P)" ]]; then
    git -C "$repo" archive --format=tar --prefix="$folder/" HEAD
else
    tar --create --sort=name --format=gnu --mtime="@${SOURCE_DATE_EPOCH:?the commit time is not given}" \
        --owner=0 --group=0 --numeric-owner --mode=a+rX,u+w,go-w \
        --exclude=./build --exclude='./build-*' \
        --transform="s,^\.,$folder," -C "$repo" .
fi | xz -6 -T1 >"$output.part"
mv "$output.part" "$output"
