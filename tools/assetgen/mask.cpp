// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mask.h"

#include <QImage>
#include <QPainter>

Plane pathCoverage(const QPainterPath &logicalPath, const QRect &pixelArea, int scale)
{
    QImage image(pixelArea.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter's scope closes before the pixels are read, so that drawing has finished.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shift comes before the scale because pixelArea is already in device pixels: at scale
        // 2, logical x 30 in an area starting at 50 lands on 60 - 50 = 10.
        painter.translate(-pixelArea.x(), -pixelArea.y());
        painter.scale(scale, scale);
        painter.fillPath(logicalPath, Qt::white);
    }
    Plane coverage(pixelArea.width(), pixelArea.height());
    for (int y = 0; y < pixelArea.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < pixelArea.width(); ++x)
            coverage.at(x, y) = static_cast<float>(qAlpha(line[x])) / 255.0f;
    }
    return coverage;
}
