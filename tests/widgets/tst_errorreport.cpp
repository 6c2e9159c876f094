// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorreport.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

// The default end of an unhandled runtime error, run as in the program:
// from inside the event loop, a modal message titled "Orbelo", then the loop
// ends with status 1. The line on stderr is looked for by the script that
// runs this test (expect-stderr.cmake).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString shown;
    // Runs inside the message box's own loop, once the box is up.
    const auto acceptTheBox = [&] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                shown = box->windowTitle() + '|' + box->text() + '|' + QString::number(box->icon());
                box->accept();
            }
        }
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, acceptTheBox);
        reportAndEnd(RuntimeError::overflow());
    });
    const int status = app.exec();
    const QString expected =
        QStringLiteral("Orbelo|Error en tiempo de ejecución '6':\n\nDesbordamiento|%1").arg(int(QMessageBox::Critical));
    if (status != 1 || shown != expected) {
        std::fprintf(stderr, "FAIL: status %d, box \"%s\"\n", status, qPrintable(shown));
        return 1;
    }
    return 0;
}
