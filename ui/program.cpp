#include "program.h"

Program::Program()
{
    m_main.show();
}
