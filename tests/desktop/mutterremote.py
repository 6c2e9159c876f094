# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A remote-desktop session on mutter's D-Bus service: the way into mutter's
# own input, which no X tool reaches. mutter ends the session when the
# process that opened it leaves the bus.

import dbus

SERVICE = "org.gnome.Mutter.RemoteDesktop"


def start_session():
    bus = dbus.SessionBus()
    desktop = dbus.Interface(bus.get_object(SERVICE, "/org/gnome/Mutter/RemoteDesktop"), SERVICE)
    session = dbus.Interface(bus.get_object(SERVICE, desktop.CreateSession()), SERVICE + ".Session")
    session.Start()
    return session
