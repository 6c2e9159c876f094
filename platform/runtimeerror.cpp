#include "runtimeerror.h"

RuntimeError::RuntimeError(int number, const std::string &description)
    : std::runtime_error(description)
    , m_number(number)
{
}

RuntimeError RuntimeError::overflow()
{
    return RuntimeError(6, "Desbordamiento");
}
