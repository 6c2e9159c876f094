// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include <stdexcept>

namespace {

Layout readLayout()
{
    // The forms come first because every place below is looked up in them; the empty braces are
    // filled in afterwards.
    Layout places{Form(QStringLiteral(":/forms/main/orbelo.ui")),
                  Form(QStringLiteral(":/forms/help/ayuda.ui")),
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
    places.window = places.main.place(QStringLiteral("Orbelo"));
    // Both windows share one parchment, and so one size.
    if (places.help.place(QStringLiteral("Ayuda")).size() != places.window.size())
        throw std::runtime_error("the main and help forms differ in size");
    places.ballPicture = places.main.place(QStringLiteral("Bola"));
    // Taken through QRectF to keep half pixels: left 10 and width 5 give 12.5, where QRect's
    // integer centre gives 12.
    places.ballCentre = QRectF(places.ballPicture).center();
    places.totalLabel = places.main.place(QStringLiteral("Orbelus"));
    places.addedLabel = places.main.place(QStringLiteral("Plus"));
    places.backPlate = places.help.place(QStringLiteral("V"));
    return places;
}

} // namespace

const Layout &layout()
{
    // Both forms are parsed once. If readLayout throws, the static stays uninitialised and the
    // next call tries again.
    static const Layout read = readLayout();
    return read;
}
