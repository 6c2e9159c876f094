#include "program.h"

#include "runtime.h"

Program::Program(RandomSource &random)
    : m_rules(random)
    , m_main(m_rules, MainCommands{
                          .exit = Runtime::end,
                          .minimise = [this] { m_main.showMinimized(); },
                          .help = [this] { showHelp(); },
                      })
{
}

void Program::showHelp()
{
    if (!m_help)
        m_help = std::make_unique<Ayuda>([this] { showMain(); });
    m_help->show();
    m_main.hide();
}

void Program::showMain()
{
    m_main.show();
    m_help->hide();
}
