// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionlabel.h"

#include <QAccessible>

#include <cmath>

// Changes a label's text while holding its centre still: each caption is set first, since the new
// size depends on it, then the label is refitted and accessibility told.
void CaptionLabel::setCaption(const QString &text)
{
    setText(text);
    fitToText();
    // A screen reader hears the number change, not just a renamed label.
    QAccessibleValueChangeEvent change(this, text);
    QAccessible::updateAccessibility(&change);
}

void CaptionLabel::setTextColor(QColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

QColor CaptionLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void CaptionLabel::fitToText()
{
    // Kept after the first fit, so rounding in later geometries can't add up and make the label
    // drift.
    if (!m_centre)
        m_centre = QRectF(geometry()).center();
    const QSize size = sizeHint();
    // Floor rounds negative positions the same way as positive ones.
    const QPoint topLeft(static_cast<int>(std::floor(m_centre->x() - size.width() / 2.0)),
                         static_cast<int>(std::floor(m_centre->y() - size.height() / 2.0)));
    setGeometry(QRect(topLeft, size));
}
