// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlpoints.h"
#include "orbelo.h"
#include "rollrules.h"
#include "scriptedrandom.h"

#include <QTest>

// A shown main window over a die that plays back the faces a test chooses.
struct OrbeloFixture
{
    ScriptedRandom random;
    RollRules rules{random};
    // The coins' commands, in the order they ran.
    QStringList commandsRun;
    Orbelo window{rules, MainCommands{
                             .exit = [this] { commandsRun << "exit"; },
                             .minimise = [this] { commandsRun << "minimise"; },
                             .help = [this] { commandsRun << "help"; },
                         }};

    OrbeloFixture()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the main window was not exposed");
    }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&window, button, modifiers, at);
        QTest::mouseRelease(&window, button, modifiers, at);
    }

    void roll(std::int16_t face)
    {
        random.queueFace(face);
        click(OnBall);
    }
};
