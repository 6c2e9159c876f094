// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickhistory.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

bool ClickHistory::continuesBurstFromElsewhere(const QWidget *window, const QMouseEvent &press)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - m_place;
    const double reach = hints->mouseDoubleClickDistance();
    // Qt's own time and distance for a double click, measured from the press
    // before; the button is left out, since a burst made with two buttons is
    // still one act of the player's.
    const bool continues =
        m_burstWindow && press.timestamp() >= m_timestamp
        && press.timestamp() - m_timestamp < static_cast<quint64>(hints->mouseDoubleClickInterval())
        && std::abs(moved.x()) <= reach && std::abs(moved.y()) <= reach;
    if (!continues)
        m_burstWindow = window;
    m_timestamp = press.timestamp();
    m_place = press.globalPosition();
    return continues && m_burstWindow != window;
}
