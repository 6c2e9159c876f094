// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture of the skin for the screens at hand. Where a screen has
// more than one device pixel per layout pixel, the drawing made at twice the
// size ("name@2x.jpg") is taken, so nothing is blurred up; its device pixel
// ratio keeps its layout size.
//
// QPixmap looks for no such variant by itself (QIcon does), so the forms
// name this function as their pixmap function.
QPixmap loadPicture(const QString &path);
