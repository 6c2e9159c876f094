// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <optional>

// A transparent text box that takes the size of its text and stays centred on
// the place the layout gave it, so any number sits in the middle of the ball.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString &text);
    void setTextColor(QColor color);
    QColor textColor() const;

    // Shrinks or grows the box around its centre to fit the current text.
    void fitToText();

private:
    std::optional<QPointF> m_centre;
};
