#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts Orbelo on a private X server and writes a picture of its window:
#   look.sh BINARY OUTPUT.png
source "$(dirname "$0")/session.sh"
start_session 640 400
start_orbelo "$1"
convert "$SESSION_DIR/start.png" -crop "$(region 0 0 300 200)" +repage "$2"
