// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Whether a compositing manager draws the screen of $DISPLAY: the one that
// does holds the selection _NET_WM_CM_S<screen>, as the EWMH asks. Exits 0
// where one does, 1 where none does, 2 where the X server cannot be asked.
// A compositing desktop draws each window from the window's own pixels in
// its own time: the screen may lag behind what the program drew.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

int main(void)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "compositing: cannot reach the X server\n");
        return 2;
    }
    char name[32];
    snprintf(name, sizeof name, "_NET_WM_CM_S%d", screenNumber);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_get_selection_owner_reply_t *owner =
        atom ? xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), NULL) : NULL;
    const int status = !owner ? 2 : owner->owner != XCB_NONE ? 0 : 1;
    if (status == 2)
        fprintf(stderr, "compositing: the X server did not say who holds %s\n", name);
    free(owner);
    free(atom);
    xcb_disconnect(connection);
    return status;
}
