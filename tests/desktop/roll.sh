#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A press on the ball shows the flash; dragged off the window and released
# there, the ball comes back with a new number.
source "$(dirname "$0")/lib/session.sh"
start_orbelo "$1"

# A roll of 100 looks like the "100" shown at start; another roll tells.
for attempt in 1 2 3 4; do
    hold BALL
    release_off
    wait_for_screen "the ball after the release outside the window" "$SHOT" ball_at_rest
    changed_from "$START_SHOT" NUMBERS "$SHOT" && exit 0
done
fail "the ball never showed a new number"
