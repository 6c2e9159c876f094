// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ball.h"

#include "rollrules.h"
#include "ui_orbelo.h"

namespace {

// fromRgb ignores the alpha byte, so these values come out opaque.
const QColor White = QColor::fromRgb(0xFFFFFF);
const QColor Black = QColor::fromRgb(0x000000);
const QColor DarkGrey = QColor::fromRgb(0x404040);

} // namespace

// Both references are kept, so the form and the rules must outlive the ball.
Ball::Ball(Ui::Orbelo &controls, RollRules &rules)
    : m_controls(controls)
    , m_rules(rules)
{
}

// Each flash box is set right after its twin on the ball, so the flash always
// carries the ball's numbers.
void Ball::press()
{
    Ui::Orbelo &c = m_controls;
    if (m_rules.state().Mode == RollMode::Open) {
        c.Plus->show();
        c.Pluss->show();
        // Read before PressStep, which may change the state, so the flash shows the old extra.
        const QString extraBefore = QString::number(m_rules.state().Extra);
        c.Plus->setCaption(extraBefore);
        c.Pluss->setCaption(extraBefore);
        m_rules.PressStep();
        // Mode is read afresh: a press that began Open may have just closed.
        if (m_rules.state().Mode == RollMode::Closed) {
            c.C->show();
            c.A->hide();
        }
    } else {
        // Release still sets these captions but never shows the boxes; they reappear at the next
        // press made in Open mode.
        c.Plus->hide();
        c.Pluss->hide();
        m_rules.PressStep();
    }
    c.Bola->hide();
    c.Destello->show();
    // Orbelus and Orbeluss change only colour here, keeping the total the last release wrote.
    for (CaptionLabel *label : {c.Orbelus, c.Orbeluss, c.Plus, c.Pluss})
        label->setTextColor(White);
}

void Ball::release()
{
    Ui::Orbelo &c = m_controls;
    c.Bola->show();
    c.Destello->hide();
    c.Orbelus->setTextColor(Black);
    c.Orbeluss->setTextColor(Black);
    // Total and Extra are read before ReleaseStep, so the captions show what PressStep left.
    const QString total = QString::number(m_rules.state().Total);
    c.Orbelus->setCaption(total);
    c.Orbeluss->setCaption(total);
    const QString extra = QString::number(m_rules.state().Extra);
    c.Plus->setCaption(extra);
    c.Pluss->setCaption(extra);
    c.Plus->setTextColor(DarkGrey);
    c.Pluss->setTextColor(DarkGrey);
    m_rules.ReleaseStep();
    if (m_rules.state().Mode == RollMode::Open) {
        c.A->show();
        c.C->hide();
    }
}
