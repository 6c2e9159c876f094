#!/usr/bin/env bash
# Starts Orbelo on a private X server and writes a screenshot of the screen:
#   look.sh BINARY OUTPUT.png
source "$(dirname "$0")/session.sh"
start_session 640 400
start_orbelo "$1"
screenshot "$2"
