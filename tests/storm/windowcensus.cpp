// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowcensus.h"

#include "program.h"

#include <QApplication>

QString WindowCensus::fault(Program &program)
{
    Ayuda *help = program.helpWindow();
    if (m_helpMade && (!m_help || help != m_help))
        return QStringLiteral("the help window was made again");
    m_helpMade = help != nullptr;
    m_help = help;

    int mains = 0;
    int helps = 0;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        mains += qobject_cast<const Orbelo *>(window) ? 1 : 0;
        helps += qobject_cast<const Ayuda *>(window) ? 1 : 0;
    }
    if (mains != 1 || helps != (help ? 1 : 0))
        return QStringLiteral("%1 main and %2 help windows exist").arg(mains).arg(helps);

    const bool mainShown = program.mainWindow().isVisible();
    const bool helpShown = help && help->isVisible();
    if (mainShown == helpShown)
        return mainShown ? QStringLiteral("both windows are shown") : QStringLiteral("both windows are hidden");
    return {};
}
