// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture Orbelo shows, deterministically, from code.
// Usage: orbelo-assetgen <checkout-root> <scale 1|2>

#include "assetwriter.h"
#include "emblem.h"
#include "helpscene.h"
#include "mainscene.h"
#include "pointer.h"

#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <exception>

namespace {

constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};
constexpr int IconSize = 16;

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    const int scale = arguments.size() == 3 ? arguments.at(2).toInt() : 0;
    if (scale != 1 && scale != 2) {
        std::fprintf(stderr, "usage: orbelo-assetgen <checkout-root> <scale 1|2>\n");
        return 2;
    }

    try {
        const AssetWriter writer(arguments.at(1), scale);
        writeMainWindow(writer, scale);
        writeHelpWindow(writer, scale);
        writer.writeImage(QStringLiteral("icono"), emblemImage(IconSize * scale));
        writer.writeImage(QStringLiteral("puntero"), pointerImage(scale));
        // Desktop icons are sized by the theme, not by the screen's scale.
        if (scale == 1) {
            for (const int size : IconSizes)
                writer.writeIcon(rimmedEmblemImage(size));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "orbelo-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
