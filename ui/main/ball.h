// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mousetarget.h"

class RollRules;
namespace Ui {
class Orbelo;
}

// The ball in the middle of the main window: a press rolls and shows the
// flash with the previous numbers in white, the release brings the ball back
// with the new numbers and the marker of the roll's mode.
class Ball final : public MouseTarget
{
public:
    Ball(Ui::Orbelo &controls, RollRules &rules);

    void press() override;
    void release() override;
    // The roll was made at the press, so a lost release still shows it.
    void cancel() override { release(); }

private:
    Ui::Orbelo &m_controls;
    RollRules &m_rules;
};
