// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

// The value is turned into text once, at ten significant digits, so the XML property and the
// console line agree.
void report(const std::string &name, double value)
{
    std::ostringstream text;
    text.precision(10);
    text << value;
    ::testing::Test::RecordProperty(name, text.str());
    std::cout << name << " = " << text.str() << '\n';
}
