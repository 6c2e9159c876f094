// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownfaces.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

// Qt's font database on Windows lists the system's families at start, with
// nothing a program can hand it in place of that list; it reads a family's
// faces when one is asked for. The plain face is Qt's own font.
void loadOnlyShownFaces()
{
}

QFont plainFace()
{
    return QGuiApplication::font();
}

void addNumberFace()
{
    QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QLatin1String("/Isabella.ttf"));
}
