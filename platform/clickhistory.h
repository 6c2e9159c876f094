// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <qnamespace.h>

class QMouseEvent;
class QWidget;

// The last press any of the program's windows took, shared by their
// dispatches. A quick second click belongs with the first: when the first
// went to another window, which its release then hid ("volver" brings the
// main window back in the same place), the second must not act on whatever
// control now lies under the pointer.
class ClickHistory
{
public:
    // Notes a press on window; true when it is the second press of a double
    // click (the desktop's time and distance, the same button) whose first
    // press went to another window.
    bool secondClickFromElsewhere(const QWidget *window, const QMouseEvent &press);

private:
    const QWidget *m_window = nullptr;
    Qt::MouseButton m_button = Qt::NoButton;
    quint64 m_timestamp = 0;
    QPointF m_place;
};
