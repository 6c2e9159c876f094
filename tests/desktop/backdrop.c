// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A desktop window over the whole screen, as a desktop's icon view draws
// one (xfdesktop, Plasma's desktop, a file manager's): the window manager
// keeps it below every other window, and a press beside the program's
// window lands on it, not on the root window, where several window
// managers open their menus. It takes its presses for itself, so they go no
// further. Prints its window id once it is mapped, then stays until the X
// server goes or it is ended.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    if (!reply) {
        fprintf(stderr, "backdrop: no atom %s\n", name);
        exit(1);
    }
    xcb_atom_t found = reply->atom;
    free(reply);
    return found;
}

int main(void)
{
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "backdrop: cannot reach the X server\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_window_t window = xcb_generate_id(connection);
    // A plain slate blue, which no picture of the program has.
    const uint32_t values[] = {0x304a70,
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, screen->width_in_pixels,
        screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
        XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);

    const xcb_atom_t desktop = atom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_WINDOW_TYPE"),
        XCB_ATOM_ATOM, 32, 1, &desktop);
    static const char wmClass[] = "backdrop\0Backdrop";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
        sizeof wmClass, wmClass);
    static const char title[] = "backdrop";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
        sizeof title - 1, title);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    int told = 0;
    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(connection))) {
        if (!told && (event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            printf("0x%x\n", window);
            fflush(stdout);
            told = 1;
        }
        free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
