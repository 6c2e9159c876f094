// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Hides a window once the window just shown in its place is on the screen.
// Hidden at once, the old window would leave the place empty until the
// desktop maps the new one, and a compositor would show the desktop there
// for a frame. Meanwhile the old window, still under or beside the new one,
// takes no press: it has already given its place away.
class Handover : public QObject
{
public:
    Handover();

    // Hands from's place over to to, already shown; a handover still under
    // way is dropped, its old window left as it is.
    void start(QWidget *from, QWidget *to);
    void drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    QPointer<QWidget> m_from;
    QPointer<QWidget> m_to;
    // A desktop that maps the new window under the old one never shows it:
    // the old one goes all the same.
    QTimer m_deadline;
};
