// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Runtime {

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

QPoint centredIn(const QRect &area, QSize size)
{
    const auto halfMargin = [](int margin) { return static_cast<int>(std::floor(margin / 2.0)); };
    return area.topLeft() + QPoint(halfMargin(area.width() - size.width()), halfMargin(area.height() - size.height()));
}

void placeCentred(QWidget *window)
{
    window->move(centredIn(window->screen()->availableGeometry(), window->size()));
}

void end()
{
    QApplication::exit(0);
}

} // namespace Runtime
