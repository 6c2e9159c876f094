// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// The <rect> of a geometry property, with the reader on its <rect>.
QRect readRect(QXmlStreamReader &xml)
{
    // A default QRect is empty at 0,0; moveLeft keeps the size and setWidth keeps the left edge,
    // so the children may come in any order: x 10 and width 96 span pixels 10 to 105.
    QRect rect;
    while (xml.readNextStartElement()) {
        // Taking the text leaves the reader on the closing tag, which bears the same name, so the
        // tests below still work. Text that is no integer counts as 0.
        const int value = xml.readElementText().toInt();
        if (xml.name() == u"x")
            rect.moveLeft(value);
        else if (xml.name() == u"y")
            rect.moveTop(value);
        else if (xml.name() == u"width")
            rect.setWidth(value);
        else if (xml.name() == u"height")
            rect.setHeight(value);
    }
    return rect;
}

} // namespace

Form::Form(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the form " + path.toStdString());
    QXmlStreamReader xml(&file);
    // The widgets the reader is inside, innermost last.
    QStringList widgets;
    // The loop also ends at the first XML error, which hasError reports afterwards; places
    // gathered until then are lost with the throw.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            widgets.append(xml.attributes().value(QLatin1StringView("name")).toString());
        } else if (xml.isEndElement() && xml.name() == u"widget") {
            widgets.removeLast();
        } else if (xml.isStartElement() && xml.name() == u"property"
                   && xml.attributes().value(QLatin1StringView("name")) == u"geometry" && !widgets.isEmpty()) {
            // The rectangle goes to the innermost open widget, and a later one under the same name
            // replaces it.
            if (xml.readNextStartElement() && xml.name() == u"rect")
                m_places.insert(widgets.last(), readRect(xml));
        }
    }
    if (xml.hasError())
        throw std::runtime_error("the form " + path.toStdString()
                                 + " is not well formed: " + xml.errorString().toStdString());
}

QRect Form::place(const QString &widget) const
{
    const auto found = m_places.constFind(widget);
    if (found == m_places.constEnd())
        throw std::runtime_error("the form " + m_path.toStdString() + " places no widget " + widget.toStdString());
    return *found;
}
