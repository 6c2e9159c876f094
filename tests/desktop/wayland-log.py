#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reads what a Wayland client said to its compositor and heard back, as
# WAYLAND_DEBUG=1 writes it, and tells what the compositor was shown:
#   wayland-log.py LOG lines
#       how many whole lines the log has so far
#   wayland-log.py LOG windows
#       one line a window title: TITLE SHOWINGS ENDED ONSCREEN, how often
#       the window was given a toplevel, how often one was taken away again,
#       and whether the latest one has a frame committed and is still there
#   wayland-log.py LOG pointer AFTER
#       where the latest pointer event after line AFTER left the pointer:
#       TITLE X Y in that window's surface, "- 0 0" outside every window,
#       nothing when there was none
#   wayland-log.py LOG pointer-taken
#       exits 0 once the client has asked for the seat's pointer, 1 before
#   wayland-log.py LOG handovers
#       the verdict on each window taken away: another window must have had
#       its first frame committed, and that frame presented (a frame
#       callback's done), beforehand; exits 1 if any was not
# Requests are written as the client sends them and events as it handles
# them, so the log's order is the order the compositor saw the requests in.

import re
import sys

# "[1234567.890]  -> wl_surface@9.commit()" for a request the client sent,
# "[1234567.890] wl_pointer@12.motion(1, 30.000000, 170.000000)" for an
# event it handled; newer libwayland writes "#" for "@" and the queue's
# name in braces ("{Default Queue}  -> wl_surface#9.commit()"), and
# "discarded" before an event that reached no listener.
MESSAGE = re.compile(
    r"^\[\s*(?P<time>\d+\.\d+)\]\s*(?P<marks>(?:(?:\{[^}]*\}|discarded|->)\s*)*)"
    r"(?P<interface>\w+)[@#](?P<id>\d+)\.(?P<name>\w+)\((?P<args>.*)\)\s*$"
)
OBJECT = re.compile(r"^(?:new id )?(?:\w+|\[unknown\])[@#](\d+)$")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


class Message:
    def __init__(self, number, match):
        self.number = number
        self.time = float(match["time"])
        self.event = "->" not in match["marks"]
        self.interface = match["interface"]
        self.id = int(match["id"])
        self.name = match["name"]
        self.args = [arg.strip() for arg in match["args"].split(",")] if match["args"].strip() else []

    def object(self, index):
        found = OBJECT.match(self.args[index]) if index < len(self.args) else None
        return int(found[1]) if found else None

    def number_arg(self, index):
        return float(self.args[index])


def read(path):
    """The log's whole lines, as messages; anything else (Qt's own warnings)
    is passed over."""
    with open(path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    whole = text[: text.rfind("\n") + 1]
    lines = whole.splitlines()
    messages = []
    for number, line in enumerate(lines, 1):
        match = MESSAGE.match(COLOUR.sub("", line))
        if match and "discarded" not in match["marks"]:
            messages.append(Message(number, match))
    return len(lines), messages


class Showing:
    """One life of a window on the screen: from its toplevel to the request
    that took it away."""

    def __init__(self, surface, start):
        self.surface = surface
        self.start = start
        self.title = None
        self.first_frame = None  # the commit that gave the surface its first buffer
        self.presented = None  # the first frame callback done for a commit from then on
        self.end = None  # the first request that took the window away


class Session:
    def __init__(self, messages):
        self.showings = []
        self.live = {}  # surface -> its current showing
        self.xdg_surfaces = {}  # xdg_surface -> surface
        self.toplevels = {}  # xdg_toplevel -> surface
        self.pending_buffer = {}  # surface -> "buffer" or "none", till its commit
        self.pending_frames = {}  # surface -> frame callbacks asked for, till its commit
        self.callbacks = {}  # frame callback -> (showing, commit line)
        self.pointer = None  # (line, surface or None, x, y)
        self.pointer_taken = False
        for message in messages:
            self.take(message)

    def take(self, m):
        handler = getattr(self, f"on_{m.interface}_{m.name}{'_event' if m.event else ''}", None)
        if handler:
            handler(m)

    def end(self, surface, message):
        showing = self.live.pop(surface, None)
        if showing and showing.end is None:
            showing.end = message

    # Requests
    def on_wl_compositor_create_surface(self, m):
        # Ids are used again once freed.
        surface = m.object(0)
        self.pending_buffer.pop(surface, None)
        self.pending_frames.pop(surface, None)

    def on_xdg_wm_base_get_xdg_surface(self, m):
        self.xdg_surfaces[m.object(0)] = m.object(1)

    def on_xdg_surface_get_toplevel(self, m):
        surface = self.xdg_surfaces.get(m.id)
        if surface is None:
            return
        self.toplevels[m.object(0)] = surface
        showing = Showing(surface, m)
        self.showings.append(showing)
        self.live[surface] = showing

    def on_xdg_toplevel_set_title(self, m):
        showing = self.live.get(self.toplevels.get(m.id))
        if showing and m.args:
            showing.title = m.args[0].strip('"')

    def on_xdg_toplevel_destroy(self, m):
        self.end(self.toplevels.pop(m.id, None), m)

    def on_xdg_surface_destroy(self, m):
        self.end(self.xdg_surfaces.pop(m.id, None), m)

    def on_wl_surface_destroy(self, m):
        self.end(m.id, m)

    def on_wl_seat_get_pointer(self, m):
        self.pointer_taken = True

    def on_wl_surface_attach(self, m):
        self.pending_buffer[m.id] = "none" if m.args and m.args[0] == "nil" else "buffer"

    def on_wl_surface_frame(self, m):
        self.pending_frames.setdefault(m.id, []).append(m.object(0))

    def on_wl_surface_commit(self, m):
        showing = self.live.get(m.id)
        buffer = self.pending_buffer.pop(m.id, None)
        if showing and buffer == "buffer" and showing.first_frame is None:
            showing.first_frame = m
        for callback in self.pending_frames.pop(m.id, []):
            self.callbacks[callback] = (showing, m.number)
        if showing and buffer == "none" and showing.first_frame is not None:
            # A null buffer committed unmaps the surface.
            self.end(m.id, m)

    # Events
    def on_wl_callback_done_event(self, m):
        showing, commit = self.callbacks.pop(m.id, (None, None))
        if (
            showing
            and showing.first_frame is not None
            and commit >= showing.first_frame.number
            and showing.presented is None
            and showing.end is None
        ):
            showing.presented = m

    def on_wl_pointer_enter_event(self, m):
        self.pointer = (m.number, m.object(1), m.number_arg(2), m.number_arg(3))

    def on_wl_pointer_motion_event(self, m):
        if self.pointer and self.pointer[1] is not None:
            self.pointer = (m.number, self.pointer[1], m.number_arg(1), m.number_arg(2))

    def on_wl_pointer_leave_event(self, m):
        self.pointer = (m.number, None, 0.0, 0.0)

    def title_of(self, surface):
        showing = self.live.get(surface)
        return showing.title if showing and showing.title else None


def windows(session):
    titles = {}
    for showing in session.showings:
        if showing.title is None:
            continue
        shown, ended, onscreen = titles.get(showing.title, (0, 0, 0))
        titles[showing.title] = (
            shown + 1,
            ended + (showing.end is not None),
            int(showing.first_frame is not None and showing.end is None),
        )
    for title, (shown, ended, onscreen) in titles.items():
        print(title, shown, ended, onscreen)
    return 0


def pointer(session, after):
    if session.pointer is None or session.pointer[0] <= after:
        return 0
    _, surface, x, y = session.pointer
    title = session.title_of(surface) if surface is not None else None
    if title is None:
        print("- 0 0")
    else:
        print(title, f"{x:g}", f"{y:g}")
    return 0


def handovers(session):
    failed = 0
    for gone in sorted((s for s in session.showings if s.end), key=lambda s: s.end.number):
        if gone.first_frame is None:
            continue  # never on the screen, so nothing to hand over
        came = [
            s
            for s in session.showings
            if s is not gone
            and s.title
            and s.start.number < gone.end.number
            and (s.end is None or s.end.number > gone.end.number)
        ]
        what = f"{gone.title} went ({gone.end.interface}.{gone.end.name})"
        if not came:
            print(f"FAIL: {what} with no other window on its way")
            failed += 1
            continue
        new = came[-1]

        def when(step, message):
            if message is None:
                return f"{new.title}'s first frame was never {step}"
            gap = gone.end.time - message.time
            order = "after" if message.number < gone.end.number else "before"
            return f"{abs(gap):.1f} ms {order} {new.title}'s first frame was {step}"

        verdict = f"{what} {when('committed', new.first_frame)}, {when('presented', new.presented)}"
        if all(m is not None and m.number < gone.end.number for m in (new.first_frame, new.presented)):
            print(f"ok: {verdict}")
        else:
            print(f"FAIL: {verdict}")
            failed += 1
    return 1 if failed else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__ or "usage: wayland-log.py LOG lines|windows|pointer AFTER|pointer-taken|handovers", file=sys.stderr)
        return 2
    count, messages = read(argv[1])
    command = argv[2]
    if command == "lines":
        print(count)
        return 0
    session = Session(messages)
    if command == "windows":
        return windows(session)
    if command == "pointer" and len(argv) == 4:
        return pointer(session, int(argv[3]))
    if command == "pointer-taken":
        return 0 if session.pointer_taken else 1
    if command == "handovers":
        return handovers(session)
    print(f"wayland-log.py: unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
