// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

class Ayuda;
class Program;

// One main window for the run, one help window from its first use on, and
// exactly one of the two shown (a minimised main window counts as shown).
class WindowCensus
{
public:
    // What is wrong now, or an empty string.
    QString fault(Program &program);

private:
    // Goes null if the first help window is ever destroyed.
    QPointer<Ayuda> m_help;
    bool m_helpMade = false;
};
