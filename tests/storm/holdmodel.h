// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

class QWidget;

// The control each window's mouse events should reach, followed from the
// events Qt hands the window: the first button down starts a hold on the
// control under the pointer, every further press and
// release goes to that control, and the hold ends when every button is up or
// the desktop takes the window off the screen. Each window's hold is its own.
class HoldModel
{
public:
    enum class Target { Nothing, Ball, Exit, Minimise, Help, Return, Unknown };

    // underPointer: what the front-most shown control at the press does.
    Target press(const QWidget *window, Target underPointer, bool firstButtonDown);
    Target release(const QWidget *window, bool lastButtonUp);
    void cancel(const QWidget *window);

private:
    QHash<const QWidget *, Target> m_holds;
};

const char *describe(HoldModel::Target target);
