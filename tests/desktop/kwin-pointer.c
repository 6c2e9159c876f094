// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A pointer for kwin's native Wayland clients, which no X tool can reach:
// kwin's fake-input protocol, granted to any client when kwin runs with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. Reads one command a line on standard
// input and answers "ok" once kwin has acted on it (a round trip: kwin
// handles a connection's requests in order):
//   corner          the pointer one pixel inside the top-left corner of the
//                   screen, off its edges: the corner pixel is kwin's hot
//                   corner, and two touches of it a moment apart open its
//                   window overview, which then keeps every pointer event
//                   from the program
//   move DX DY      the pointer by so many pixels
//   press | release the left button

#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

struct globals {
    struct org_kde_kwin_fake_input *fake_input;
};

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    struct globals *globals = data;
    // The absolute move came with version 3.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3)
        globals->fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin-pointer: no Wayland display\n");
        return 1;
    }
    struct globals globals = {NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.fake_input) {
        fprintf(stderr, "kwin-pointer: the compositor offers no fake input (version 3 or later)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fake_input, "orbelo-tests", "drives the pointer in a test");
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        double dx = 0;
        double dy = 0;
        char word[16] = "";
        if (sscanf(line, "move %lf %lf", &dx, &dy) == 2) {
            org_kde_kwin_fake_input_pointer_motion(globals.fake_input, wl_fixed_from_double(dx),
                                                   wl_fixed_from_double(dy));
        } else if (sscanf(line, "%15s", word) == 1 && strcmp(word, "corner") == 0) {
            org_kde_kwin_fake_input_pointer_motion_absolute(globals.fake_input, wl_fixed_from_int(1),
                                                            wl_fixed_from_int(1));
        } else if (strcmp(word, "press") == 0 || strcmp(word, "release") == 0) {
            org_kde_kwin_fake_input_button(globals.fake_input, BTN_LEFT,
                                           strcmp(word, "press") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                                                      : WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            printf("unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "kwin-pointer: lost the compositor\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
