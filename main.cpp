// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "program.h"
#include "shownfaces.h"
#include "windowsystem.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (!chooseWindowSystem())
        return 1;
    // Orbelo draws every pixel of its windows itself; the desktop's look
    // (GNOME's GTK theme above all, which maps GTK, GDK and cairo into the
    // process) would be paid for at every start and never seen. Qt then
    // takes its built-in generic theme on every desktop; a theme the player
    // names in QT_QPA_PLATFORMTHEME is still honoured.
    QGuiApplication::setDesktopSettingsAware(false);
    loadOnlyShownFaces();
    // Orbelo reads no command line, and Qt is given none either: it would
    // act on its own options (-title, -stylesheet FILE, -platform, …). Qt
    // gets the program's name alone, which names the window's class; a
    // start with no arguments at all still gives it one.
    char programName[] = "orbelo";
    int qtArgumentCount = 1;
    char *qtArguments[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    QApplication app(qtArgumentCount, qtArguments);
    addNumberFace();
    // The window's icon theme is compiled in (see assets/orbelo.qrc), and
    // nothing else of Orbelo's asks for a theme icon. Looking in the system's
    // folders too would read the system hicolor index, some 650 folders long,
    // a quarter of the start-up's work, to find nothing more.
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    // On Wayland this is the window's app id: the compositor ties the window
    // to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.orbelo.Orbelo"));
    ClockSeededRandom random;
    Program program(random);
    program.mainWindow().show();
    return app.exec();
}
