// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ayuda.h"
#include "clickhistory.h"
#include "handover.h"
#include "orbelo.h"
#include "rollrules.h"

#include <memory>

class RandomSource;

// Everything that lives for the whole run: the die, the roll state, the one
// main window and, from its first use, the one help window. The windows'
// commands live here because they move between the two.
class Program
{
public:
    explicit Program(RandomSource &random);

    const RollState &roll() const { return m_rules.state(); }
    Orbelo &mainWindow() { return m_main; }
    // Null until the help command first runs.
    Ayuda *helpWindow() { return m_help.get(); }

    // Each shows the window being opened, normal and in the place of the
    // other, and hides the other once the new one is on the screen, so the
    // place is never empty.
    void showHelp();
    void showMain();

private:
    // The desktop minimised the help window: the main window takes its place
    // minimised, where its taskbar entry brings it back.
    void minimiseMainInsteadOfHelp();

    RollRules m_rules;
    ClickHistory m_clicks;
    Orbelo m_main;
    std::unique_ptr<Ayuda> m_help;
    Handover m_handover;
};
