// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// Plain decimal, no leading zeros, no sign for positive values.
inline QString numberText(std::int16_t value)
{
    return QString::number(value);
}
