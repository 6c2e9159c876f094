// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orbelo.h"

#include "facefallback.h"

#include <QCloseEvent>

Orbelo::Orbelo(RollRules &rules, const MainCommands &commands, QWidget *parent)
    : SkinnedWindow(parent)
    , m_controls(this)
    , m_ball(m_controls, rules)
    , m_exit(m_controls.S, m_controls.SH, commands.exit)
    , m_minimise(m_controls.M, m_controls.MH, commands.minimise)
    , m_help(m_controls.F, m_controls.FH, commands.help)
    , m_exitCommand(commands.exit)
    , m_dispatch(this)
{
    for (CaptionLabel *label : {m_controls.Orbelus, m_controls.Plus, m_controls.Orbeluss, m_controls.Pluss}) {
        label->setFont(availableFace(label->font()));
        label->fitToText();
    }
    m_dispatch.setTarget(m_controls.Bola, &m_ball);
    m_dispatch.setTarget(m_controls.Orbelus, &m_ball);
    m_dispatch.setTarget(m_controls.S, &m_exit);
    m_dispatch.setTarget(m_controls.M, &m_minimise);
    m_dispatch.setTarget(m_controls.F, &m_help);
}

// A close from the desktop (Alt+F4, the taskbar's close) ends the program
// through the exit coin's own command, rather than leave it running with no
// window.
void Orbelo::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_exitCommand();
}
