// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centring.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

QPoint centredIn(const QRect &area, QSize size)
{
    // Integer division would round toward zero; floor still rounds down when the window is larger
    // than the area, so a margin of -5 gives -3, not -2.
    const auto halfMargin = [](int margin) { return static_cast<int>(std::floor(margin / 2.0)); };
    return area.topLeft() + QPoint(halfMargin(area.width() - size.width()), halfMargin(area.height() - size.height()));
}

void placeCentred(QWidget *window)
{
    window->move(centredIn(window->screen()->availableGeometry(), window->size()));
}
