// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Called before the application exists. Qt's font database takes in every
// font the system has when it starts, and on a desktop with thousands of
// fonts that is most of the start-up; Orbelo shows two faces, the numbers'
// and the plain one of the error report. This leaves Qt just those: the
// same faces, chosen by the player's own font configuration as Qt would
// have chosen them among all the fonts. Nothing is written anywhere.
void loadOnlyShownFaces();
