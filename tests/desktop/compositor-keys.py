#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# compositor-keys.py kwin|mutter: a keyboard attached to the Wayland
# compositor, as a player's is. Keys sent with XTEST enter XWayland and never
# pass the compositor, so they cannot fire its shortcuts (Alt+F4). Says
# "ready" once the compositor has taken it in, then reads a line of Linux
# input codes at a time on standard input, presses those keys in order, lets
# them go in the reverse order and answers "ok" once the compositor has
# taken them. Ends with a reason on standard error where the compositor
# refuses it.
# It stays for the whole session: the compositor makes an input device of
# it, and XWayland's clients are told of each device that comes and goes
# (with kwin, as a touch screen), which Qt 6.8 does not always survive.
#
# kwin: its fake-input protocol (org_kde_kwin_fake_input), over the Wayland
#       socket; kwin offers it to a client it was started to trust
#       (KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
# mutter: a remote-desktop session (org.gnome.Mutter.RemoteDesktop) on the
#       session bus; mutter ends the session when its caller's connection
#       goes.

import os
import socket
import struct
import sys


class WaylandConnection:
    """The Wayland wire protocol, enough to bind one global and send it
    requests: 32-bit words in the host's order, strings with their length
    and a NUL, padded to a word."""

    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(30)
        self.socket.connect(path)
        self.received = b""
        self.last_id = 1  # wl_display
        self.registry = self.new_id()
        self.globals = {}
        self.send(1, 1, self.uint(self.registry))  # wl_display.get_registry
        self.roundtrip()

    def new_id(self):
        self.last_id += 1
        return self.last_id

    @staticmethod
    def uint(value):
        return struct.pack("=I", value)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def send(self, object_id, opcode, *arguments):
        body = b"".join(arguments)
        self.socket.sendall(struct.pack("=II", object_id, (8 + len(body)) << 16 | opcode) + body)

    def receive(self):
        while True:
            if len(self.received) >= 8:
                object_id, word = struct.unpack_from("=II", self.received)
                size = word >> 16
                if len(self.received) >= size:
                    body = self.received[8:size]
                    self.received = self.received[size:]
                    return object_id, word & 0xFFFF, body
            data = self.socket.recv(4096)
            if not data:
                sys.exit("the compositor closed the connection")
            self.received += data

    @staticmethod
    def read_string(body, offset):
        (length,) = struct.unpack_from("=I", body, offset)
        text = body[offset + 4 : offset + 4 + length - 1].decode()
        return text, offset + 4 + length + (-length % 4)

    def roundtrip(self):
        """Handles events until the compositor has dealt with every request
        sent so far: a protocol error ends the program with its message."""
        callback = self.new_id()
        self.send(1, 0, self.uint(callback))  # wl_display.sync
        while True:
            object_id, opcode, body = self.receive()
            if object_id == callback:
                return
            if object_id == 1 and opcode == 0:  # wl_display.error
                _, code = struct.unpack_from("=II", body)
                message, _ = self.read_string(body, 8)
                sys.exit(f"the compositor refused a request: {message} (error {code})")
            if object_id == self.registry and opcode == 0:  # wl_registry.global
                (name,) = struct.unpack_from("=I", body)
                interface, offset = self.read_string(body, 4)
                (version,) = struct.unpack_from("=I", body, offset)
                self.globals[interface] = (name, version)

    def bind(self, interface, version):
        if interface not in self.globals:
            sys.exit(f"the compositor offers no {interface}")
        name, offered = self.globals[interface]
        if offered < version:
            sys.exit(f"the compositor offers {interface} version {offered}, not {version}")
        object_id = self.new_id()
        self.send(self.registry, 0, self.uint(name), self.string(interface), self.uint(version), self.uint(object_id))
        return object_id


def key_lines():
    print("ready", flush=True)
    for line in sys.stdin:
        codes = [int(word) for word in line.split()]
        yield [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]


def kwin_keyboard():
    wayland = WaylandConnection()
    # keyboard_key came with version 4.
    fake_input = wayland.bind("org_kde_kwin_fake_input", 4)
    wayland.send(fake_input, 0, wayland.string("Orbelo tests"), wayland.string("the desktop's keys"))  # authenticate
    wayland.roundtrip()
    for keys in key_lines():
        for code, pressed in keys:
            wayland.send(fake_input, 10, wayland.uint(code), wayland.uint(int(pressed)))  # keyboard_key
        wayland.roundtrip()
        print("ok", flush=True)


def mutter_keyboard():
    try:
        import dbus
        import mutterremote
    except ImportError:
        sys.exit("python3-dbus is not installed")
    try:
        session = mutterremote.start_session()
        for keys in key_lines():
            for code, pressed in keys:
                session.NotifyKeyboardKeycode(dbus.UInt32(code), pressed)
            print("ok", flush=True)
        session.Stop()
    except dbus.DBusException as error:
        sys.exit(f"mutter's remote desktop refused: {error.get_dbus_message()}")


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in ("kwin", "mutter"):
        sys.exit("usage: compositor-keys.py kwin|mutter")
    {"kwin": kwin_keyboard, "mutter": mutter_keyboard}[sys.argv[1]]()


if __name__ == "__main__":
    main()
