// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mousedispatch.h"

#include "clickhistory.h"
#include "errorreport.h"
#include "mapstate.h"
#include "mousetarget.h"
#include "runtimeerror.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

QWidget *frontmostAt(const QWidget *parent, QPoint point)
{
    const QObjectList &children = parent->children();
    // Qt keeps children in stacking order, back first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *child = qobject_cast<QWidget *>(*it);
        if (!child || child->isWindow() || child->isHidden() || !child->geometry().contains(point))
            continue;
        if (QWidget *inner = frontmostAt(child, point - child->pos()))
            return inner;
        return child;
    }
    return nullptr;
}

} // namespace

MouseDispatch::MouseDispatch(QWidget *window)
    : m_window(window)
    , m_report(reportAndEnd)
{
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Moves with no button down tell of a release that went elsewhere.
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void MouseDispatch::setTarget(QWidget *control, MouseTarget *target)
{
    m_targets.insert(control, target);
}

QWidget *MouseDispatch::controlAt(QPoint windowPoint) const
{
    return frontmostAt(m_window, windowPoint);
}

void MouseDispatch::setErrorReport(ErrorReport report)
{
    m_report = std::move(report);
}

void MouseDispatch::shareClickHistory(ClickHistory *history)
{
    m_clicks = history;
}

bool MouseDispatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window)
        return windowEvent(event);
    // The native window taken off the screen: at once, where the widget hears
    // of it only if the desktop leaves it off long enough to change its state.
    // Not where a window is unexposed merely while the compositor is slow to
    // ask for its next frame: its release still comes.
    const QWindow *native = m_window->windowHandle();
    if (watched == native && event->type() == QEvent::Expose && !native->isExposed() && !exposureFollowsFrames())
        cancel();
    return false;
}

bool MouseDispatch::windowEvent(QEvent *event)
{
    switch (event->type()) {
    // A quick second press arrives as a double click; it is a press all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(*static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton);
        return true;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            cancel();
        return false;
    // The native window exists from the first showing on.
    case QEvent::Show:
        if (QWindow *handle = m_window->windowHandle())
            handle->installEventFilter(this);
        return false;
    // Taken off the screen mid-press: that release never comes. Losing the
    // focus alone takes nothing away: on X11 the button that went down on the
    // window keeps the pointer grabbed for it, and its release still comes
    // here, wherever the focus went meanwhile. Only where a deactivation may
    // be all the news of the window hidden does it end the hold.
    case QEvent::Hide:
        cancel();
        return false;
    case QEvent::WindowDeactivate:
        if (deactivationMayHideWindow())
            cancel();
        return false;
    case QEvent::WindowStateChange:
        if (m_window->isMinimized())
            cancel();
        return false;
    default:
        return false;
    }
}

void MouseDispatch::press(const QMouseEvent &mouse)
{
    // Sent before the program hid the window, handled after: the press was
    // meant for a window that is no longer on the screen.
    if (!m_window->isVisible())
        return;
    const bool firstButtonDown = mouse.buttons() == mouse.button();
    // Every other button is up: a hold still open lost its release on the way.
    if (firstButtonDown)
        cancel();
    if (m_clicks && m_clicks->continuesBurstFromElsewhere(m_window, mouse))
        return;
    // A further button pressed during a press goes where the first one went.
    if (!m_held) {
        // The buttons already down went down on another window, outside, or
        // with a press the desktop cancelled. Qt hands a window the releases
        // of a hold only when its first button went down there, so a hold
        // begun now could never end.
        if (!firstButtonDown)
            return;
        m_held = true;
        m_pressed = m_targets.value(controlAt(mouse.position().toPoint()));
    }
    deliver(m_pressed, &MouseTarget::press);
}

void MouseDispatch::release(bool lastButtonUp)
{
    if (!m_held)
        return;
    MouseTarget *const target = m_pressed;
    // Forget the press before its release runs: a command may hide the window.
    if (lastButtonUp)
        endHold();
    deliver(target, &MouseTarget::release);
}

void MouseDispatch::cancel()
{
    if (!m_held)
        return;
    MouseTarget *const target = m_pressed;
    endHold();
    deliver(target, &MouseTarget::cancel);
}

void MouseDispatch::endHold()
{
    m_held = false;
    m_pressed = nullptr;
}

void MouseDispatch::deliver(MouseTarget *target, void (MouseTarget::*step)())
{
    if (!target)
        return;
    try {
        (target->*step)();
    } catch (const RuntimeError &error) {
        // The report's box takes the mouse away from the window; were the
        // press still held, that would finish it behind the box and change
        // the roll the error stopped.
        endHold();
        m_report(error);
    }
}
