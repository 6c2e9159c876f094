#pragma once

#include "clockseededrandom.h"
#include "orbelo.h"
#include "rollrules.h"

// Everything that lives for the whole run: the die, the roll state and the
// one main window.
class Program
{
public:
    Program();

    Orbelo &mainWindow() { return m_main; }

private:
    ClockSeededRandom m_random;
    RollRules m_rules{m_random};
    Orbelo m_main{m_rules};
};
