// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// An error nothing in the program handles: it ends in the default report
// (a Spanish message box, a line on stderr, exit status 1).
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, const std::string &description);

    int number() const { return m_number; }

    static RuntimeError overflow();

private:
    int m_number;
};
