// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "holdmodel.h"

HoldModel::Target HoldModel::press(const QWidget *window, Target underPointer, bool firstButtonDown)
{
    // With every other button up, any earlier hold is over, whether or not
    // its last release reached the window.
    if (firstButtonDown)
        m_holds.insert(window, underPointer);
    // The buttons already down went down on the other window or outside, or
    // with a press the desktop cancelled; whether a press joining them starts
    // a hold is left open.
    else if (!m_holds.contains(window))
        m_holds.insert(window, Target::Unknown);
    return m_holds.value(window);
}

HoldModel::Target HoldModel::release(const QWidget *window, bool lastButtonUp)
{
    const Target target = m_holds.value(window, Target::Nothing);
    if (lastButtonUp)
        m_holds.remove(window);
    return target;
}

void HoldModel::cancel(const QWidget *window)
{
    m_holds.remove(window);
}

const char *describe(HoldModel::Target target)
{
    switch (target) {
    case HoldModel::Target::Nothing:
        return "nothing";
    case HoldModel::Target::Ball:
        return "the ball";
    case HoldModel::Target::Exit:
        return "the exit coin";
    case HoldModel::Target::Minimise:
        return "the minimise coin";
    case HoldModel::Target::Help:
        return "the help coin";
    case HoldModel::Target::Return:
        return "the return plate";
    case HoldModel::Target::Unknown:
        return "an undecided control";
    }
    return "";
}
