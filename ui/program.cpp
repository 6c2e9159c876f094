// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include <QApplication>

Program::Program(RandomSource &random)
    : m_rules(random)
    , m_main(m_rules, MainCommands{
                          // exit, not quit: quit would first ask each window whether
                          // it may close, and the exit coin asks nothing.
                          .exit = [] { QApplication::exit(0); },
                          .minimise = [this] { m_main.showMinimized(); },
                          .help = [this] { showHelp(); },
                      })
{
    m_main.dispatch().shareClickHistory(&m_clicks);
}

void Program::showHelp()
{
    if (!m_help) {
        m_help = std::make_unique<Ayuda>([this] { showMain(); });
        m_help->dispatch().shareClickHistory(&m_clicks);
        QObject::connect(m_help.get(), &Ayuda::minimised, [this] { minimiseMainInsteadOfHelp(); });
    }
    // Where the main window stands now, even if the desktop's work area has
    // changed since it was centred.
    m_help->presentAt(m_main.place());
    m_handover.start(&m_main, m_help.get());
}

void Program::showMain()
{
    // Back to its place, not to where Qt last heard the hidden window was: a
    // desktop letting go of a window may misreport that.
    m_main.presentAt(m_help->place());
    m_handover.start(m_help.get(), &m_main);
}

void Program::minimiseMainInsteadOfHelp()
{
    m_handover.drop();
    m_main.presentMinimisedAt(m_help->place());
    m_help->hide();
}
