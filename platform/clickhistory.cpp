// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickhistory.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

bool ClickHistory::secondClickFromElsewhere(const QWidget *window, const QMouseEvent &press)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - m_place;
    const double reach = hints->mouseDoubleClickDistance();
    // As Qt tells a double click: the same button, sooner than the interval,
    // no further than the distance along either axis.
    const bool secondClick =
        m_window && press.button() == m_button && press.timestamp() >= m_timestamp
        && press.timestamp() - m_timestamp < static_cast<quint64>(hints->mouseDoubleClickInterval())
        && std::abs(moved.x()) <= reach && std::abs(moved.y()) <= reach;
    const bool fromElsewhere = secondClick && m_window != window;
    m_window = window;
    m_button = press.button();
    m_timestamp = press.timestamp();
    m_place = press.globalPosition();
    return fromElsewhere;
}
