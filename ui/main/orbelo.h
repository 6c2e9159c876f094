// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window. Its controls come from the form orbelo.ui; every press and
// release on it goes through one MouseDispatch, which hands the ball's to
// Ball and the coins' to their buttons. The roll state lives in RollRules,
// owned by the program; this window only shows it.

#include "ball.h"
#include "builtform.h"
#include "imagebutton.h"
#include "maincommands.h"
#include "mousedispatch.h"
#include "skinnedwindow.h"
#include "ui_orbelo.h"

#include <functional>

class RollRules;

class Orbelo : public SkinnedWindow
{
    Q_OBJECT

public:
    Orbelo(RollRules &rules, const MainCommands &commands, QWidget *parent = nullptr);

    Ui::Orbelo &controls() { return m_controls; }
    MouseDispatch &dispatch() { return m_dispatch; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // First: the members below are built on the form's controls.
    BuiltForm<Ui::Orbelo> m_controls;
    Ball m_ball;
    ImageButton m_exit;
    ImageButton m_minimise;
    ImageButton m_help;
    // The exit coin's command, which a close from the desktop runs too.
    std::function<void()> m_exitCommand;
    // Last: built once its targets are, and gone before they are.
    MouseDispatch m_dispatch;
};
