// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "stone.h"

#include <QPointF>
#include <QString>

struct Coin
{
    QPointF centre; // logical
    qreal radius; // logical
    QString letter;
};

// A low domed stone disc with the letter cut into it.
void paintCoin(Canvas &canvas, const Coin &coin, Press press);
