// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs.h"

#include <QRawFont>
#include <QTransform>

#include <stdexcept>

namespace {

// Read straight from the Debian package so no font matching can swap faces.
const QRawFont &berenikaBold()
{
    // Loaded once, on the first call. The validity test stands outside the initialiser, so each
    // later call throws too if the font failed to load.
    static const QRawFont font(QStringLiteral("/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf"), 200.0,
                               QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("Berenika Bold is missing: install fonts-klaudia-berenika");
    return font;
}

} // namespace

QPainterPath uncialText(const QString &text)
{
    const QRawFont &font = berenikaBold();
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    // Kerned advances can differ from the plain ones for certain letter pairs, so the glyphs must
    // be measured together, in text order.
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

// The tighter side decides: a 400 x 100 path in a 100 x 50 box gives min(0.25, 0.5) = 0.25. The
// path needs a width and a height, since both are divisors.
qreal fittingScale(const QPainterPath &path, const QSizeF &size)
{
    const QRectF bounds = path.boundingRect();
    return std::min(size.width() / bounds.width(), size.height() / bounds.height());
}

QPainterPath scaledInto(const QPainterPath &path, qreal factor, const QRectF &box, Qt::AlignmentFlag horizontal)
{
    const QRectF bounds = path.boundingRect();
    const bool left = horizontal == Qt::AlignLeft;
    // Qt applies the last call first: the path's anchor moves to the origin, is scaled there, then
    // moves to the box. Reordering these would scale the offsets as well.
    QTransform transform;
    transform.translate(left ? box.left() : box.center().x(), box.center().y());
    transform.scale(factor, factor);
    transform.translate(left ? -bounds.left() : -bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

QPainterPath fittedInto(const QPainterPath &path, const QRectF &box)
{
    return scaledInto(path, fittingScale(path, box.size()), box, Qt::AlignHCenter);
}
