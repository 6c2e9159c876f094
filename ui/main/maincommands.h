// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// What the main window's coins do; the program, which owns both windows,
// provides them.
struct MainCommands
{
    std::function<void()> exit;
    std::function<void()> minimise;
    std::function<void()> help;
};
