// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

// Writes pictures under a checkout's root: assets/ for the program,
// packaging/icons/ for the desktop. At 2x the asset names get Qt's @2x suffix.
class AssetWriter
{
public:
    AssetWriter(const QString &root, int scale);

    // A logical rectangle of a canvas, as assets/<name>.jpg.
    void writePicture(const QString &name, const Canvas &canvas, const QRect &logicalCrop) const;

    // assets/<name>.png
    void writeImage(const QString &name, const QImage &image) const;

    // The desktop icon at one hicolor size.
    void writeIcon(const QImage &image) const;

private:
    QString assetPath(const QString &name, const QString &extension) const;
    void save(const QImage &image, const QString &path, const char *format, int quality) const;

    QDir m_root;
    int m_scale;
};
