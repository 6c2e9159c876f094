// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class RuntimeError;

// "Error en tiempo de ejecución '6':\n\nDesbordamiento"
QString errorReportText(const RuntimeError &error);

// The default end of an unhandled runtime error: the message in a modal box
// titled "Orbelo" with one button, "Aceptar", the same line on stderr, then
// the program ends with status 1.
void reportAndEnd(const RuntimeError &error);
