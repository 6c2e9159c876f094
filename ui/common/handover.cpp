// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover.h"

#include "mapstate.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

using namespace std::chrono_literals;

Handover::Handover()
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(1s);
    connect(&m_deadline, &QTimer::timeout, this, &Handover::finish);
}

void Handover::start(QWidget *from, QWidget *to)
{
    drop();
    m_from = from;
    m_to = to;
    if (isViewable(to)) {
        finish();
        return;
    }
    // Installed after the window's own mouse dispatch, so it sees the
    // presses first.
    from->installEventFilter(this);
    to->windowHandle()->installEventFilter(this);
    m_deadline.start();
}

void Handover::drop()
{
    m_deadline.stop();
    if (m_from)
        m_from->removeEventFilter(this);
    if (m_to && m_to->windowHandle())
        m_to->windowHandle()->removeEventFilter(this);
    m_from = nullptr;
    m_to = nullptr;
}

bool Handover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_from)
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    QWindow *const native = m_to ? m_to->windowHandle() : nullptr;
    if (!native || watched != native)
        return false;
    if (event->type() == QEvent::Expose && native->isExposed()) {
        // A window is exposed once mapped; its frame may come a moment
        // later, with a further expose.
        if (isViewable(m_to))
            finish();
        // The window paints its first frame as it handles this expose; ask,
        // once it has, to hear when that frame is presented.
        else if (exposureFollowsFrames())
            QMetaObject::invokeMethod(native, [native] { native->requestUpdate(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::UpdateRequest && exposureFollowsFrames() && native->isExposed()) {
        finish();
    }
    return false;
}

void Handover::finish()
{
    QPointer<QWidget> from = m_from;
    drop();
    if (from)
        from->hide();
}
