// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assetwriter.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

constexpr int JpegQuality = 92;

} // namespace

AssetWriter::AssetWriter(const QString &root, int scale)
    : m_root(root)
    , m_scale(scale)
{
}

void AssetWriter::writePicture(const QString &name, const Canvas &canvas, const QRect &logicalCrop) const
{
    save(canvas.toImage(logicalCrop), assetPath(name, QStringLiteral("jpg")), "JPG", JpegQuality);
}

void AssetWriter::writeImage(const QString &name, const QImage &image) const
{
    save(image, assetPath(name, QStringLiteral("png")), "PNG", -1);
}

void AssetWriter::writeIcon(const QImage &image) const
{
    const QString size = QStringLiteral("%1x%1").arg(image.width());
    save(image, m_root.filePath(QStringLiteral("packaging/icons/hicolor/%1/apps/es.orbelo.Orbelo.png").arg(size)),
         "PNG", -1);
}

QString AssetWriter::assetPath(const QString &name, const QString &extension) const
{
    const QString suffix = m_scale == 1 ? QString() : QStringLiteral("@%1x").arg(m_scale);
    return m_root.filePath(QStringLiteral("assets/%1%2.%3").arg(name, suffix, extension));
}

void AssetWriter::save(const QImage &image, const QString &path, const char *format, int quality) const
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}
