// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QtGlobal>

class QMouseEvent;
class QWidget;

// The burst of clicks the player is making, shared by the dispatches of the
// program's windows. Quick clicks on one spot are one act, a double or a
// triple click, whatever buttons make it: when the burst began on another
// window, which its first release then hid ("volver" brings the main window
// back in the same place), its further presses must not act on whatever
// control now lies under the pointer.
class ClickHistory
{
public:
    // Notes a press on window; true when it continues a burst that began on
    // another window. A press continues the burst when it comes sooner than
    // the desktop's double-click time after the press before it, and no
    // further from it than the double-click distance.
    bool continuesBurstFromElsewhere(const QWidget *window, const QMouseEvent &press);

private:
    const QWidget *m_burstWindow = nullptr;
    quint64 m_timestamp = 0;
    QPointF m_place;
};
