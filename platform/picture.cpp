// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QFileInfo>
#include <QGuiApplication>

QPixmap loadPicture(const QString &path)
{
    if (qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo file(path);
        QPixmap sharp(file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String("@2x.") + file.suffix());
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(path);
}
