// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "program.h"
#include "runtime.h"
#include "windowsystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!Runtime::chooseWindowSystem())
        return 1;
    QApplication app(argc, argv);
    // On Wayland this is the window's app id: the compositor ties the window
    // to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.orbelo.Orbelo"));
    ClockSeededRandom random;
    Program program(random);
    program.mainWindow().show();
    return app.exec();
}
