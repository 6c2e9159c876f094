#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The protocol log reader's verdicts on made-up logs, in the log format of
# Debian 12's libwayland and of later ones (queue names, "#" ids), which
# the swap test cannot meet on one machine.

import os
import subprocess
import sys
import tempfile

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wayland-log.py")


def new_toplevel(surface, xdg_surface, title):
    """A window's surface made and given its toplevel (numbered after its
    xdg_surface) and title."""
    toplevel = xdg_surface + 1
    return f"""
 -> wl_compositor@4.create_surface(new id wl_surface@{surface})
 -> xdg_wm_base@23.get_xdg_surface(new id xdg_surface@{xdg_surface}, wl_surface@{surface})
 -> xdg_surface@{xdg_surface}.get_toplevel(new id xdg_toplevel@{toplevel})
 -> xdg_toplevel@{toplevel}.set_title("{title}")"""


# The main window on the screen; each case goes on from here.
MAIN_SHOWN = new_toplevel(9, 25, "Orbelo") + """
 -> wl_surface@9.commit()
xdg_surface@25.configure(1)
 -> xdg_surface@25.ack_configure(1)
 -> wl_surface@9.frame(new id wl_callback@29)
 -> wl_surface@9.attach(wl_buffer@3, 0, 0)
 -> wl_surface@9.commit()
wl_callback@29.done(100)
"""
# The help window given its toplevel, configured, not yet drawn.
HELP_ASKED = new_toplevel(40, 41, "Ayuda") + """
 -> wl_surface@40.frame(new id wl_callback@44)
 -> wl_surface@40.commit()
xdg_surface@41.configure(2)
 -> xdg_surface@41.ack_configure(2)
"""
HELP_COMMITTED = """
 -> wl_surface@40.frame(new id wl_callback@43)
 -> wl_surface@40.attach(wl_buffer@5, 0, 0)
 -> wl_surface@40.commit()
"""
HELP_PRESENTED = "wl_callback@43.done(200)\n"
# A callback asked for with the commit before the first buffer, done: it
# tells nothing of the first frame.
EARLY_CALLBACK_DONE = "wl_callback@44.done(150)\n"
MAIN_DESTROYED = """
 -> xdg_toplevel@26.destroy()
 -> xdg_surface@25.destroy()
 -> wl_surface@9.destroy()
"""
MAIN_UNMAPPED = """
 -> wl_surface@9.attach(nil, 0, 0)
 -> wl_surface@9.commit()
"""
POINTER_TAKEN = " -> wl_seat@17.get_pointer(new id wl_pointer@30)\n"
POINTER = """
wl_pointer@30.enter(7, wl_surface@40, 152.00000000, 114.00000000)
wl_pointer@30.motion(8, 240.00000000, 185.00000000)
"""

CASES = [
    # name, log, reader's arguments, exit status, what the output starts with
    ("help drawn and presented, then the main window destroyed",
     MAIN_SHOWN + HELP_ASKED + HELP_COMMITTED + HELP_PRESENTED + MAIN_DESTROYED, ["handovers"], 0, "ok: Orbelo went (xdg_toplevel.destroy)"),
    ("main window destroyed before help's first frame",
     MAIN_SHOWN + HELP_ASKED + MAIN_DESTROYED + HELP_COMMITTED + HELP_PRESENTED, ["handovers"], 1, "FAIL: Orbelo went (xdg_toplevel.destroy)"),
    ("main window destroyed after help's first frame, before it was presented",
     MAIN_SHOWN + HELP_ASKED + HELP_COMMITTED + MAIN_DESTROYED + HELP_PRESENTED, ["handovers"], 1, "FAIL:"),
    ("a callback asked for before help had a buffer presents nothing",
     MAIN_SHOWN + HELP_ASKED + HELP_COMMITTED + EARLY_CALLBACK_DONE + MAIN_DESTROYED + HELP_PRESENTED, ["handovers"], 1, "FAIL:"),
    ("main window's buffer dropped before help's first frame",
     MAIN_SHOWN + HELP_ASKED + MAIN_UNMAPPED + HELP_COMMITTED + HELP_PRESENTED + MAIN_DESTROYED, ["handovers"], 1, "FAIL: Orbelo went (wl_surface.commit)"),
    ("a window taken away with none on its way",
     MAIN_SHOWN + MAIN_DESTROYED, ["handovers"], 1, "FAIL: Orbelo went (xdg_toplevel.destroy) with no other window"),
    ("both windows on the screen",
     MAIN_SHOWN + HELP_ASKED + HELP_COMMITTED, ["windows"], 0, "Orbelo 1 0 1\nAyuda 1 0 1"),
    ("help asked for but not drawn, main window gone",
     MAIN_SHOWN + HELP_ASKED + MAIN_DESTROYED, ["windows"], 0, "Orbelo 1 1 0\nAyuda 1 0 0"),
    ("the pointer's latest place", MAIN_SHOWN + HELP_ASKED + HELP_COMMITTED + POINTER, ["pointer", "0"], 0, "Ayuda 240 185"),
    ("no pointer event after the line asked", MAIN_SHOWN + POINTER, ["pointer", "1000"], 0, ""),
    ("the seat's pointer taken", MAIN_SHOWN + POINTER_TAKEN, ["pointer-taken"], 0, ""),
    ("the seat's pointer not yet taken", MAIN_SHOWN, ["pointer-taken"], 1, ""),
]


def debian12(text):
    """The lines as Debian 12's libwayland writes them, with timestamps."""
    lines = [line for line in text.splitlines() if line.strip()]
    return "".join(f"[{1000 + i}.000] {line}\n" for i, line in enumerate(lines))


def later(text):
    """The same as later libwayland writes them: queue names, "#" ids, and
    an event that reached no listener."""
    out = []
    for i, line in enumerate(line for line in text.splitlines() if line.strip()):
        line = line.replace("@", "#")
        queue = "{Display Queue}" if "delete_id" in line else "{Default Queue}"
        out.append(f"[{1000 + i:7d}.000] {queue} {line}\n")
        if i == 0:
            out.append(f"[{1000 + i:7d}.000] {queue} discarded xdg_toplevel#26.configure(0, 0, array[0])\n")
    return "".join(out)


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "wayland.log")
        for name, text, arguments, status, start in CASES:
            for form, write in (("Debian 12", debian12), ("later", later)):
                with open(log, "w", encoding="utf-8") as file:
                    file.write(write(text) + "[2000.000]  -> wl_surface@9.comm")  # a line being written
                result = subprocess.run([sys.executable, READER, log, *arguments], capture_output=True, text=True, check=False)
                if result.returncode != status or not result.stdout.startswith(start):
                    print(f"FAIL: {name} ({form} log): exit {result.returncode}, output:\n{result.stdout}{result.stderr}")
                    failures += 1
    print(f"{len(CASES) * 2 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
