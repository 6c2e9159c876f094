// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Why a window system cannot show the window; nothing when it can.
using Obstacle = std::optional<QString>;

// Where Qt looks for its platform plugins: the plugin paths and
// QT_QPA_PLATFORM_PLUGIN_PATH.
QStringList platformPluginFolders()
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return folders;
}

// Qt aborts when the plugin it is told to use is missing, so look first.
bool hasPlatformPlugin(const QString &fileName)
{
    const QStringList folders = platformPluginFolders();
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&](const QString &folder) { return QDir(folder).exists(fileName); });
}

// A platform Orbelo does not know by its plugin's file: each plugin names the
// platforms it provides in its metadata, which Qt reads without loading the
// library, and compares without regard to case.
bool providesPlatform(const QString &platform)
{
    for (const QString &folder : platformPluginFolders()) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList(QDir::Files)) {
            const QJsonArray keys = QPluginLoader(plugins.filePath(file))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys) {
                if (key.toString().compare(platform, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// The screen's default visual must be true colour: Qt paints nothing on a
// colour-mapped one, and the window would stay black.
Obstacle x11Obstacle()
{
    if (!hasPlatformPlugin(QStringLiteral("libqxcb.so")))
        return QStringLiteral("falta el módulo X11 de Qt (paquete qt6-qpa-plugins)");
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no hay pantalla X (DISPLAY está vacía)");
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    Obstacle obstacle;
    if (xcb_connection_has_error(connection)) {
        obstacle = QStringLiteral("no se puede abrir la pantalla X «%1»").arg(display);
    } else {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; screens.rem > 0 && screenNumber > 0; --screenNumber)
            xcb_screen_next(&screens);
        const xcb_screen_t *screen = screens.data;
        bool trueColour = false;
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == screen->root_visual)
                    trueColour = visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && depths.data->depth >= 16;
            }
        }
        if (!trueColour)
            obstacle =
                QStringLiteral("la pantalla X «%1» no tiene color verdadero (%2 bits); Orbelo necesita 16 bits o más")
                    .arg(display)
                    .arg(screen->root_depth);
    }
    xcb_disconnect(connection);
    return obstacle;
}

// Where a Wayland client finds its compositor: WAYLAND_DISPLAY, a socket
// name under XDG_RUNTIME_DIR or an absolute path.
bool waylandSocketAnswers(const QString &name)
{
    const QString path =
        QDir::isAbsolutePath(name) ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), native.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

Obstacle waylandObstacle(const QString &platform)
{
    const QString plugin = platform == QLatin1String("wayland-egl") ? QStringLiteral("libqwayland-egl.so")
                                                                    : QStringLiteral("libqwayland-generic.so");
    if (!hasPlatformPlugin(plugin))
        return QStringLiteral("falta el módulo Wayland de Qt (paquete qt6-wayland)");
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return QStringLiteral("no hay pantalla Wayland (WAYLAND_DISPLAY está vacía)");
    if (!waylandSocketAnswers(name))
        return QStringLiteral("no se puede abrir la pantalla Wayland «%1»").arg(name);
    return std::nullopt;
}

// Platforms other than these two (offscreen, vnc, …) are the user's own
// business and are left to Qt, once a plugin for them is there.
Obstacle platformObstacle(const QString &platform)
{
    if (platform == QLatin1String("xcb"))
        return x11Obstacle();
    if (platform.startsWith(QLatin1String("wayland")))
        return waylandObstacle(platform);
    if (!providesPlatform(platform))
        return QStringLiteral("Qt no tiene ningún módulo para la plataforma «%1»").arg(platform);
    return std::nullopt;
}

bool refuse(const QString &why)
{
    std::fprintf(stderr, "orbelo: %s\n", qPrintable(why));
    return false;
}

// QT_QPA_PLATFORM may list fallbacks ("wayland;xcb"), each with options
// after a colon; Qt takes the first that loads.
bool checkAskedPlatforms(const QString &asked)
{
    Obstacle first;
    for (const QString &entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const Obstacle obstacle = platformObstacle(entry.section(QLatin1Char(':'), 0, 0));
        if (!obstacle)
            return true;
        if (!first)
            first = obstacle;
    }
    return refuse(first.value_or(QStringLiteral("QT_QPA_PLATFORM no nombra ninguna plataforma")));
}

} // namespace

bool chooseWindowSystem()
{
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!asked.isEmpty())
        return checkAskedPlatforms(asked);

    const bool hasX11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool hasWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland)
        return refuse(
            QStringLiteral("no hay pantalla donde mostrar la ventana (ni DISPLAY ni WAYLAND_DISPLAY llevan a una)"));

    const Obstacle x11 = hasX11 ? x11Obstacle() : std::nullopt;
    if (hasX11 && !x11) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        return true;
    }
    if (hasWayland) {
        const Obstacle wayland = waylandObstacle(QStringLiteral("wayland"));
        if (!wayland) {
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
            return true;
        }
        // A Wayland session's DISPLAY, if any, is mostly a leftover: the
        // Wayland reason is the one to act on.
        return refuse(*wayland);
    }
    return refuse(*x11);
}
