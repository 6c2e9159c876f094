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
