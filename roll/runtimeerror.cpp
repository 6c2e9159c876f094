// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
