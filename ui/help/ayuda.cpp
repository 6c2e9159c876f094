// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ayuda.h"

#include <QCloseEvent>

Ayuda::Ayuda(std::function<void()> returnCommand, QWidget *parent)
    : SkinnedWindow(parent)
    , m_controls(this)
    , m_return(std::move(returnCommand))
    , m_back(m_controls.V, m_controls.VH, m_return)
    , m_dispatch(this)
{
    m_dispatch.setTarget(m_controls.V, &m_back);
}

void Ayuda::changeEvent(QEvent *event)
{
    SkinnedWindow::changeEvent(event);
    // A minimised window stays visible to Qt; a hidden one has nothing left
    // to give up.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
        Q_EMIT minimised();
}

// A close from the desktop leads back as "volver" does; closing the only
// shown window would leave the program running with nothing on the screen.
void Ayuda::closeEvent(QCloseEvent *event)
{
    event->ignore();
    m_return();
}
