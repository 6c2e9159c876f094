// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mousetarget.h"

#include <functional>

class QWidget;

// A push button made of two stacked pictures of a window: up at rest, down
// while held. The two visibilities are its whole state; the command runs
// after every release, whichever button, wherever the pointer then is.
class ImageButton final : public MouseTarget
{
public:
    ImageButton(QWidget *up, QWidget *down, std::function<void()> command);

    void press() override;
    void release() override;
    // A press whose release never comes leaves the button at rest, unrun.
    void cancel() override;

private:
    void comeToRest();

    QWidget *m_up;
    QWidget *m_down;
    std::function<void()> m_command;
};
