// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facefallback.h"

#include <QFontDatabase>
#include <QStringList>

#include <optional>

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
    // A face of one weight is asked for at that weight. Asked for another,
    // Qt on Windows takes the face for a near miss and, looking for a better
    // one under another name, reads every family the system has, one by one:
    // a tenth of a second among a few hundred fonts under wine. Isabella is of
    // medium weight, and the forms ask for the normal.
    static const std::optional<QFont::Weight> onlyWeight = [] () -> std::optional<QFont::Weight> {
        const QStringList styles = QFontDatabase::styles(family);
        if (styles.size() != 1)
            return std::nullopt;
        return QFont::Weight(QFontDatabase::weight(family, styles.first()));
    }();
    if (family != font.family()) {
        font.setFamily(family);
        font.setStyleHint(QFont::Serif);
    }
    if (onlyWeight)
        font.setWeight(*onlyWeight);
    return font;
}
