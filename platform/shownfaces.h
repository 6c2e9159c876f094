// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// Called before the application exists. Qt's font database takes in every
// font the system has when it starts, and on a desktop with thousands of
// fonts that is most of the start-up, while the windows show one face, the
// numbers'. This leaves Qt just that one: the same face, chosen by the
// player's own font configuration as Qt would have chosen it among all the
// fonts. Nothing is written anywhere.
void loadOnlyShownFaces();

// The desktop's plain face, which the error report's box is written in:
// Qt's own font, in the face it would have taken among all the player's
// fonts. The first call takes that face into Qt's fonts.
QFont plainFace();

// Called once the application exists. Windows has no package to bring the
// numbers' stand-in face, so Isabella travels beside orbelo.exe and joins the
// program's fonts here, before any window asks for it; without the file the
// numbers take the generic serif, as on a Linux system without the face.
// Elsewhere the system's fonts hold it.
void addNumberFace();
