// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor under Orbelo's start-up: Xlib and libjpeg alone show the same
// 300 x 200 picture in a frameless window centred on the screen, and paint it
// again on every expose. No toolkit, no fonts, no resources but the picture
// compiled in.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

// The picture, compiled in as Orbelo's are (PICTURE is its path).
extern "C" const unsigned char picture[];
extern "C" const unsigned char pictureEnd[];
asm(".section .rodata\n"
    ".global picture\npicture:\n.incbin \"" PICTURE "\"\n"
    ".global pictureEnd\npictureEnd:\n"
    ".previous\n");

namespace {

struct Decoded
{
    unsigned width = 0;
    unsigned height = 0;
    // Four bytes a pixel, B G R X: a 24-bit true-colour X image on a
    // little-endian server, so XPutImage copies it as it is.
    std::vector<unsigned char> pixels;
};

// libjpeg's default error handler reports and exits: a broken picture
// compiled in is a broken build.
Decoded decode(const unsigned char *data, std::size_t size)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    Decoded decoded{info.output_width, info.output_height, {}};
    decoded.pixels.resize(std::size_t{decoded.width} * decoded.height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &decoded.pixels[std::size_t{info.output_scanline} * decoded.width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("orbelo-xlib: cannot open the X display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual *visual = DefaultVisual(display, screen);
    if (DefaultDepth(display, screen) != 24 || visual->red_mask != 0xff0000 || visual->blue_mask != 0xff
        || ImageByteOrder(display) != LSBFirst) {
        std::fputs("orbelo-xlib: needs a 24-bit true-colour little-endian screen\n", stderr);
        return 1;
    }

    Decoded image = decode(picture, static_cast<std::size_t>(pictureEnd - picture));
    const int x = (DisplayWidth(display, screen) - static_cast<int>(image.width)) / 2;
    const int y = (DisplayHeight(display, screen) - static_cast<int>(image.height)) / 2;

    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), x, y, image.width, image.height, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    XSizeHints size{};
    size.flags = USPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = static_cast<int>(image.width);
    size.min_height = size.max_height = static_cast<int>(image.height);
    XSetWMNormalHints(display, window, &size);
    // No frame: the Motif decorations hint, as Qt sets it for a frameless
    // window.
    const long noDecorations[5] = {2, 0, 0, 0, 0};
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(noDecorations), 5);
    XStoreName(display, window, "orbelo-xlib");

    XImage *frame = XCreateImage(display, visual, 24, ZPixmap, 0, reinterpret_cast<char *>(image.pixels.data()),
                                 image.width, image.height, 32, 0);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0)
            XPutImage(display, window, DefaultGC(display, screen), frame, 0, 0, 0, 0, image.width, image.height);
    }
}
