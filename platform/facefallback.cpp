// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facefallback.h"

#include <QFontDatabase>
#include <QHash>

QFont availableFace(QFont font)
{
    // Asking fontconfig is dear, and the forms ask for one face only.
    static QHash<QString, QString> found;
    const QString wanted = font.family();
    auto family = found.constFind(wanted);
    if (family == found.constEnd()) {
        const QString standIn = QStringLiteral("Isabella");
        family = found.insert(wanted, QFontDatabase::hasFamily(wanted)    ? wanted
                                      : QFontDatabase::hasFamily(standIn) ? standIn
                                                                          : QStringLiteral("serif"));
    }
    if (*family != wanted) {
        font.setFamily(*family);
        font.setStyleHint(QFont::Serif);
    }
    return font;
}
