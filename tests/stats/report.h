// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Puts a measured figure in the test's output and in its XML record, so a
// run shows how close the dice came to each bound, not just that they passed.
void report(const std::string &name, double value);
