// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapstate.h"

#include "xcbsession.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// ICCCM 4.1.2.4: the fields of WM_HINTS, the flag that says the initial state
// is given, and the two states a window may start in.
enum WmHintsField { Flags, Input, InitialState, FieldCount = 9 };
constexpr std::uint32_t StateHint = 1u << 1;
constexpr std::uint32_t NormalState = 1;
constexpr std::uint32_t IconicState = 3;

} // namespace

void setInitialMapState(QWidget *window)
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return;
    const xcb_window_t id = xcbWindow(window);
    // The other hints (input focus, window group) are Qt's: read them, change
    // the state alone.
    std::array<std::uint32_t, FieldCount> hints{};
    // The length is counted in 32-bit units, so FieldCount asks for 9 fields, 36 bytes.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, FieldCount);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // A window without the property answers with format 0; the hints then stay all zero and
        // only the state is added below.
        if (reply->format == 32) {
            const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
            // The reply's length is in bytes: 32 bytes make 8 fields, and the ninth stays 0. The
            // minimum keeps the copy inside the array.
            std::copy_n(values, std::min<std::size_t>(xcb_get_property_value_length(reply) / 4, FieldCount),
                        hints.begin());
        }
        std::free(reply);
    }
    hints[Flags] |= StateHint;
    // Written for the normal state too, so that an iconic state left from an earlier showing is
    // overwritten.
    hints[InitialState] = window->isMinimized() ? IconicState : NormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(),
                        hints.data());
    // xcb only queues the request; unflushed, it could still be waiting here when the window is
    // mapped.
    xcb_flush(connection);
}

bool deactivationMayHideWindow()
{
    return false;
}

bool exposureFollowsFrames()
{
    // A prefix match, so that names such as "wayland-egl" count too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool isViewable(QWidget *window)
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return window->isVisible() && !exposureFollowsFrames();
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, xcbWindow(window));
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(connection, cookie, nullptr);
    // No reply, as for a window already destroyed, counts as not viewable. A mapped window whose
    // frame is still unmapped is reported as unviewable, not viewable.
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}
