// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include <functional>

class ClickHistory;
class MouseTarget;
class QMouseEvent;
class QWidget;
class RuntimeError;

// Delivers a window's mouse presses and releases to its controls.
//
// Qt's own per-widget delivery does not fit a skinned window: it passes an
// unhandled press on to the parent, and it drops the release when the pressed
// widget hid itself during the press (seen with Qt 6.4 on X11). So every
// control is made transparent to the mouse, the window alone receives the
// events, and this class picks the front-most shown control under the pointer
// and keeps sending the press's events to it until every button is up.
//
// A hold also ends, cancelled, whenever its release is really lost: the
// window taken off the screen, or a move or a press with every other button
// up. The desktop can hide and show the window again so fast that Qt reports
// no hide, and the release then goes elsewhere. Another window taking the
// focus mid-press ends nothing: the release still comes.
class MouseDispatch : public QObject
{
public:
    using ErrorReport = std::function<void(const RuntimeError &)>;

    // Takes over the mouse of window and of all the controls on it. Meant to
    // be a member of the window's class beside its targets, not a child
    // object: the QWidget part of a window torn down mid-press still sends
    // the window events, and by then the targets are gone.
    explicit MouseDispatch(QWidget *window);

    void setTarget(QWidget *control, MouseTarget *target);

    // The front-most shown control at a point of the window, or nullptr on
    // the bare window. Labels count over their whole area.
    QWidget *controlAt(QPoint windowPoint) const;

    // An error raised by a target ends in this report; the default one shows
    // the message and ends the program. The hold is over before it runs.
    void setErrorReport(ErrorReport report);

    // Shared with the dispatches of the program's other windows: the further
    // presses of a burst of clicks begun on another window are dropped, with
    // their releases.
    void shareClickHistory(ClickHistory *history);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool windowEvent(QEvent *event);
    void press(const QMouseEvent &mouse);
    void release(bool lastButtonUp);
    void cancel();
    void endHold();
    void deliver(MouseTarget *target, void (MouseTarget::*step)());

    QWidget *m_window;
    QHash<const QWidget *, MouseTarget *> m_targets;
    bool m_held = false;
    MouseTarget *m_pressed = nullptr;
    ErrorReport m_report;
    ClickHistory *m_clicks = nullptr;
};
