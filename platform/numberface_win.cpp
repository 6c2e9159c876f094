// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QFontDatabase>

// Windows has no package to bring the numbers' stand-in face, so Isabella
// travels beside orbelo.exe and joins the program's fonts as soon as the
// application exists, before any window asks for it. Without the file the
// numbers take the generic serif, as on a Linux system without the face.
static void addNumberFace()
{
    QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QLatin1String("/Isabella.ttf"));
}
Q_COREAPP_STARTUP_FUNCTION(addNumberFace)
