// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "holdmodel.h"
#include "rollwatch.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class Program;
class QMouseEvent;
class SeededDie;

// Watches every mouse event Qt hands a window, before the window's dispatch
// acts on it, and checks what the previous one did by then: a first press
// goes to the control the forms' layout puts under the pointer, and a press
// the hold gives the ball rolls once and nothing else rolls; a release the hold gives
// a coin runs its command, which alone moves the windows; every change of the
// roll keeps the rules. A double click's four deliveries are so checked one
// by one. Keeps the first fault.
class DeliveryWatch : public QObject
{
public:
    struct Windows
    {
        bool mainShown;
        bool mainMinimised;
        bool helpShown;
        bool helpMinimised = false;

        friend bool operator==(const Windows &, const Windows &) = default;
    };

    DeliveryWatch(Program &program, const SeededDie &die);
    ~DeliveryWatch() override;

    // Checks what the last delivery did; the storm also looks after each of
    // its events.
    void look();
    // What the windows should be once the desktop's act is over, checked at
    // the next look.
    void expectAfter(const QString &act, Windows windows);

    const QString &fault() const { return m_fault; }
    // Double clicks that reached a window as such: proof the storm made them.
    int doubleClicks() const { return m_doubleClicks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Windows windows();
    HoldModel::Target targetAt(const QWidget *window, QPoint point);
    void expect(const QWidget *window, const QMouseEvent &event, HoldModel::Target target);

    Program &m_program;
    RollWatch m_roll;
    HoldModel m_holds;
    // What the last delivery should have done by the next look.
    QString m_delivery;
    std::optional<int> m_expectedRolls = 0;
    std::optional<Windows> m_expectedWindows;
    QString m_fault;
    int m_doubleClicks = 0;
};
