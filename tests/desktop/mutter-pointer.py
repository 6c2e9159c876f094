#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A pointer for mutter's native Wayland clients, which no X tool can reach:
# a remote-desktop session on mutter's D-Bus service. Reads one command a
# line on standard input and answers "ok" once mutter has taken it:
#   corner          the pointer to the top-left corner of the screen
#   move DX DY      the pointer by so many pixels
#   press | release the left button
# mutter ends the session when this process leaves the bus, so it stays for
# the whole test.
# Without an absolute pointer (that takes a screen-cast stream, and so
# PipeWire), the corner is reached by a move further than any screen.

import sys

import mutterremote

LEFT_BUTTON = 0x110  # BTN_LEFT, as evdev numbers it
FAR = 100000.0


def main():
    session = mutterremote.start_session()
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if words == ["corner"]:
            session.NotifyPointerMotionRelative(-FAR, -FAR)
        elif len(words) == 3 and words[0] == "move":
            session.NotifyPointerMotionRelative(float(words[1]), float(words[2]))
        elif words in (["press"], ["release"]):
            session.NotifyPointerButton(LEFT_BUTTON, words == ["press"])
        else:
            print(f"unknown command: {line.strip()}", flush=True)
            return 2
        print("ok", flush=True)
    session.Stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
