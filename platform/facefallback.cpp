// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facefallback.h"

#include <QFontDatabase>

QFont availableFace(QFont font)
{
    // Asking fontconfig is dear, and the forms ask for one face only.
    static const QString family = [] {
        for (const char *face : numberFaces) {
            if (QFontDatabase::hasFamily(QLatin1String(face)))
                return QString::fromLatin1(face);
        }
        return QString::fromLatin1(numberFaceLastResort);
    }();
    if (family != font.family()) {
        font.setFamily(family);
        font.setStyleHint(QFont::Serif);
    }
    return font;
}
