// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QRect>
#include <QString>

// The places of a Designer form's widgets, as the form gives them: each
// relative to the widget it lies on.
class Form
{
public:
    // Throws std::runtime_error when the form cannot be read.
    explicit Form(const QString &path);

    // Throws std::runtime_error when the form has no widget of that name.
    QRect place(const QString &widget) const;

private:
    QString m_path;
    QHash<QString, QRect> m_places;
};
