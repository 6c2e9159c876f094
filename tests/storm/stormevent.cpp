// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stormevent.h"

#include "places.h"

namespace {

QLatin1String buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QLatin1String(" left");
    case Qt::RightButton:
        return QLatin1String(" right");
    case Qt::MiddleButton:
        return QLatin1String(" middle");
    default:
        return QLatin1String("");
    }
}

QLatin1String kindName(StormEvent::Kind kind)
{
    switch (kind) {
    case StormEvent::Press:
        return QLatin1String("press");
    case StormEvent::Release:
        return QLatin1String("release");
    case StormEvent::Move:
        return QLatin1String("move");
    case StormEvent::DoubleClick:
        return QLatin1String("double click");
    case StormEvent::Deactivate:
        return QLatin1String("the desktop deactivates");
    case StormEvent::Minimise:
        return QLatin1String("the desktop minimises");
    case StormEvent::Close:
        return QLatin1String("the desktop closes");
    case StormEvent::TakeOffScreen:
        return QLatin1String("the desktop takes off the screen");
    case StormEvent::Restore:
        return QLatin1String("the desktop restores");
    }
    return {};
}

} // namespace

QString describe(const StormEvent &event)
{
    const QLatin1String window = event.onHelp ? QLatin1String("the help window") : QLatin1String("the main window");
    if (!event.isMouse())
        return QStringLiteral("%1 %2").arg(kindName(event.kind), window);
    return QStringLiteral("%1%2 at (%3,%4) on %5 (%6)")
        .arg(kindName(event.kind), buttonName(event.button))
        .arg(event.at.x())
        .arg(event.at.y())
        .arg(window, QLatin1String(event.place->name));
}
