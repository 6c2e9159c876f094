#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The committed pictures are exactly what the generator draws: nothing under
# assets/ or packaging/icons/ is edited by hand or left stale.
#   assets-up-to-date.sh GENERATOR SOURCE_ROOT
set -euo pipefail
generator=$1 root=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen "$generator" "$out" "$scale"
done
stale=0
while IFS= read -r -d '' drawn; do
    committed=$root/${drawn#"$out"/}
    if ! cmp -s "$drawn" "$committed"; then
        echo "differs from the generator's output: ${drawn#"$out"/}" >&2
        stale=1
    fi
done < <(find "$out" -type f -print0)
exit "$stale"
