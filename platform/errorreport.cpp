// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorreport.h"

#include "runtimeerror.h"
#include "shownfaces.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

QString errorReportText(const RuntimeError &error)
{
    return QStringLiteral("Error en tiempo de ejecución '%1':\n\n%2")
        .arg(error.number())
        .arg(QString::fromStdString(error.what()));
}

void reportAndEnd(const RuntimeError &error)
{
    const QString text = errorReportText(error);
    std::fprintf(stderr, "orbelo: %s\n", qPrintable(QString(text).replace(QLatin1String("\n\n"), QLatin1String(" "))));
    // The box's own button would read "OK" wherever Qt's translations are
    // missing; its text is ours, like the message.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orbelo"), text);
    box.setFont(plainFace());
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
    QApplication::exit(1);
}
