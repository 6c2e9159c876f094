// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The mouse pointer: a bronze arrow whose tip is the top-left pixel, and a
// small bronze square centred on (16, 16) at 1x. Every pixel is either fully
// opaque or fully clear.
QImage pointerImage(int scale);
