// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownfaces.h"

#include <QGuiApplication>

// Qt's font database on Windows takes in only the families' names at start,
// from the system's list, and reads a family's faces when one is asked for;
// there is no configuration of the player's to narrow.
void loadOnlyShownFaces()
{
}

QFont plainFace()
{
    return QGuiApplication::font();
}
