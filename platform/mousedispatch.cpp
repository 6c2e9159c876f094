#include "mousedispatch.h"

#include "errorreport.h"
#include "mousetarget.h"
#include "runtimeerror.h"

#include <QMouseEvent>
#include <QWidget>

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

bool MouseDispatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    // A quick second press arrives as a double click; it is a press all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        press(mouse->position().toPoint(), mouse->buttons() == mouse->button());
        return true;
    }
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton);
        return true;
    // The desktop took the mouse away mid-press: that release never comes.
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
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

void MouseDispatch::press(QPoint windowPoint, bool firstButtonDown)
{
    // A further button pressed during a press goes where the first one went.
    if (!m_held) {
        // The buttons already down went down on another window, outside, or
        // with a press the desktop cancelled. Qt hands a window the releases
        // of a hold only when its first button went down there, so a hold
        // begun now could never end.
        if (!firstButtonDown)
            return;
        m_held = true;
        m_pressed = m_targets.value(controlAt(windowPoint));
    }
    deliver(m_pressed, &MouseTarget::press);
}

void MouseDispatch::release(bool lastButtonUp)
{
    if (!m_held)
        return;
    MouseTarget *const target = m_pressed;
    // Forget the press before its release runs: a command may hide the window.
    if (lastButtonUp) {
        m_held = false;
        m_pressed = nullptr;
    }
    deliver(target, &MouseTarget::release);
}

void MouseDispatch::cancel()
{
    if (!m_held)
        return;
    MouseTarget *const target = m_pressed;
    m_held = false;
    m_pressed = nullptr;
    deliver(target, &MouseTarget::cancel);
}

void MouseDispatch::deliver(MouseTarget *target, void (MouseTarget::*step)())
{
    if (!target)
        return;
    try {
        (target->*step)();
    } catch (const RuntimeError &error) {
        m_report(error);
    }
}
