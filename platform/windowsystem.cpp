/*
 * Settles QT_QPA_PLATFORM, which has to happen before the application object reads it: a value
 * already set stands untested, else xcb if a trial connection opens, else wayland, else a message
 * on stderr and false.
 */
#include "windowsystem.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

namespace Runtime {

namespace {

bool x11Reachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so both outcomes are released here.
    xcb_disconnect(connection);
    return reachable;
}

} // namespace

bool chooseWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (x11Reachable()) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        return true;
    }
    // Only the variable's presence counts; unlike X11, no connection is tried.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        return true;
    }
    std::fputs("orbelo: no hay pantalla donde mostrar la ventana (ni DISPLAY ni WAYLAND_DISPLAY llevan a una)\n",
               stderr);
    return false;
}

} // namespace Runtime
