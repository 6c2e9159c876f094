// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storm.h"

#include "desktop.h"
#include "places.h"
#include "rollchecks.h"
#include "runtimeerror.h"
#include "screenchecks.h"

#include <QTest>

namespace {

constexpr Qt::MouseButtons AllButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
constexpr std::size_t TrailLength = 16;

StormEvent onMain(StormEvent::Kind kind)
{
    return {kind, Qt::NoButton, nullptr, {}, false};
}

StormEvent as(StormEvent event, StormEvent::Kind kind, Qt::MouseButton button = Qt::NoButton)
{
    event.kind = kind;
    event.button = button;
    return event;
}

} // namespace

Storm::Storm(std::uint64_t seed)
    : m_random(seed)
    // Its own stream, so a change in how events are picked leaves the faces alone.
    , m_die(~seed)
    , m_program(m_die)
    , m_watch(m_program, m_die)
{
    // An overflow would end in a modal box that nobody closes.
    m_program.mainWindow().dispatch().setErrorReport([this](const RuntimeError &error) {
        m_runtimeError =
            QStringLiteral("runtime error %1: %2").arg(error.number()).arg(QString::fromStdString(error.what()));
    });
    m_program.mainWindow().show();
    if (!QTest::qWaitForWindowExposed(&m_program.mainWindow()))
        qFatal("the main window was not exposed");
}

// A failed storm stops with buttons down; the next one starts with all up.
Storm::~Storm()
{
    while (m_held != Qt::NoButton)
        perform(nextRelease());
}

QString Storm::step()
{
    return play(choose());
}

QString Storm::letGo()
{
    while (m_held != Qt::NoButton) {
        if (QString fault = play(nextRelease()); !fault.isEmpty())
            return fault;
    }
    return {};
}

StormReach Storm::reach() const
{
    StormReach reach = m_reach;
    reach.doubleClicks = m_watch.doubleClicks();
    return reach;
}

QString Storm::trail() const
{
    QString lines;
    for (const auto &[number, event] : m_trail)
        lines += QStringLiteral("  #%1 %2\n").arg(number).arg(describe(event));
    return lines;
}

StormEvent Storm::choose()
{
    if (std::optional<StormEvent> back = bringBack())
        return *back;
    const bool onHelp = helpShown();
    const Place &place = pickPlace(onHelp, m_random);
    const StormEvent move{StormEvent::Move, Qt::NoButton, &place, pointIn(place, m_random), onHelp};
    const Qt::MouseButtons free = AllButtons & ~m_held;
    // The three events of a double click before its last release must not
    // take the window away; the storm cannot follow a pointer into a hidden one.
    const bool doubleClickKeepsWindow = free != Qt::NoButton && !place.movesWindows && !m_holdMayMoveWindows;
    const std::uint32_t pick = m_random.below(100);
    if (m_held == Qt::NoButton) {
        if (pick < 54)
            return as(move, StormEvent::Press, anyOf(free));
        if (pick < 79)
            return move;
        if (pick < 96)
            return doubleClickKeepsWindow ? as(move, StormEvent::DoubleClick, anyOf(free)) : move;
        // A release of a button that is not down.
        if (pick < 98)
            return as(move, StormEvent::Release, anyOf(AllButtons));
        return desktopAct(onHelp);
    }
    if (pick < 25 && free != Qt::NoButton)
        return as(move, StormEvent::Press, anyOf(free));
    if (pick < 68)
        return as(move, StormEvent::Release, anyOf(m_held));
    if (pick < 86)
        return move;
    if (pick < 92)
        return doubleClickKeepsWindow ? as(move, StormEvent::DoubleClick, anyOf(free)) : move;
    if (pick < 96)
        return {StormEvent::Deactivate, Qt::NoButton, nullptr, {}, onHelp};
    return desktopAct(onHelp);
}

StormEvent Storm::nextRelease()
{
    if (std::optional<StormEvent> back = bringBack())
        return *back;
    const bool onHelp = helpShown();
    const Place &place = pickPlace(onHelp, m_random);
    return {StormEvent::Release, anyOf(m_held), &place, pointIn(place, m_random), onHelp};
}

// No pointer reaches a minimised window: the desktop takes it off the screen
// if the program minimised it, and the player brings it back.
std::optional<StormEvent> Storm::bringBack()
{
    if (!m_program.mainWindow().isMinimized())
        return std::nullopt;
    return onMain(m_mainOffScreen ? StormEvent::Restore : StormEvent::TakeOffScreen);
}

StormEvent Storm::desktopAct(bool onHelp)
{
    const bool close = onHelp && m_random.below(2) == 0;
    return {close ? StormEvent::Close : StormEvent::Minimise, Qt::NoButton, nullptr, {}, onHelp};
}

Qt::MouseButton Storm::anyOf(Qt::MouseButtons buttons)
{
    Qt::MouseButton among[3];
    std::uint32_t count = 0;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons.testFlag(button))
            among[count++] = button;
    }
    return among[m_random.below(count)];
}

bool Storm::helpShown()
{
    const Ayuda *help = m_program.helpWindow();
    return help && help->isVisible();
}

QString Storm::play(const StormEvent &event)
{
    const Qt::MouseButtons heldBefore = m_held;
    perform(event);
    ++m_events;
    m_mouseEvents += event.isMouse() ? 1 : 0;
    m_trail.emplace_back(m_events, event);
    if (m_trail.size() > TrailLength)
        m_trail.pop_front();
    tally(event, heldBefore);
    return fault();
}

// Through QTest's QWindow functions, which hand the event to the window
// system interface as a platform plugin would, so Qt's own delivery (double
// click detection, the pointer's grab) runs before the window sees it. The
// desktop's acts go the same way.
void Storm::perform(const StormEvent &event)
{
    SkinnedWindow *window =
        event.onHelp ? static_cast<SkinnedWindow *>(m_program.helpWindow()) : &m_program.mainWindow();
    QWindow *handle = window->windowHandle();
    switch (event.kind) {
    case StormEvent::Press:
        QTest::mousePress(handle, event.button, {}, event.at);
        Desktop::focusClicked(*window);
        m_held |= event.button;
        m_holdMayMoveWindows = m_holdMayMoveWindows || event.place->movesWindows;
        break;
    case StormEvent::Release:
        QTest::mouseRelease(handle, event.button, {}, event.at);
        m_held &= ~Qt::MouseButtons(event.button);
        m_holdMayMoveWindows = m_holdMayMoveWindows && m_held != Qt::NoButton;
        break;
    case StormEvent::Move:
        QTest::mouseMove(handle, event.at);
        break;
    case StormEvent::DoubleClick:
        QTest::mouseDClick(handle, event.button, {}, event.at);
        Desktop::focusClicked(*window);
        break;
    case StormEvent::Deactivate:
        Desktop::focusElsewhere();
        break;
    // Minimising the help window, which has no taskbar entry, leaves the
    // main window minimised in its place: the player can always bring the
    // program back.
    case StormEvent::Minimise:
        m_watch.expectAfter(describe(event), {true, true, false});
        Desktop::minimise(*window);
        m_mainOffScreen = true;
        break;
    case StormEvent::Close:
        m_watch.expectAfter(describe(event), {true, false, false});
        Desktop::close(*window);
        break;
    case StormEvent::TakeOffScreen:
        m_watch.expectAfter(describe(event), {true, true, false});
        Desktop::takeOffScreen(*window);
        m_mainOffScreen = true;
        break;
    case StormEvent::Restore:
        m_watch.expectAfter(describe(event), {true, false, false});
        Desktop::restore(*window);
        m_mainOffScreen = false;
        break;
    }
    // What the program asked of the window system meanwhile lands before the
    // next event, as after QTest's mouse events.
    if (!event.isMouse())
        QCoreApplication::processEvents();
    m_watch.look();
}

void Storm::tally(const StormEvent &event, Qt::MouseButtons heldBefore)
{
    m_reach.pressesWhileHeld += event.kind == StormEvent::Press && heldBefore != Qt::NoButton ? 1 : 0;
    m_reach.deactivationsMidPress += event.kind == StormEvent::Deactivate ? 1 : 0;
    m_reach.minimisesByDesktop += event.kind == StormEvent::Minimise ? 1 : 0;
    m_reach.closesOfHelp += event.kind == StormEvent::Close ? 1 : 0;
    m_reach.restores += event.kind == StormEvent::Restore ? 1 : 0;
    const bool open = m_program.roll().Mode == RollMode::Open;
    m_reach.openRolls += open && !m_wasOpen ? 1 : 0;
    m_wasOpen = open;
    const bool onHelp = helpShown();
    m_reach.helpVisits += onHelp && !m_wasOnHelp ? 1 : 0;
    m_wasOnHelp = onHelp;
}

QString Storm::fault()
{
    const RollState &roll = m_program.roll();
    const bool atRest = m_held == Qt::NoButton;
    Ayuda *help = m_program.helpWindow();
    const QString faults[] = {
        m_runtimeError,
        m_watch.fault(),
        atRest ? restingRollFault(roll) : QString(),
        m_census.fault(m_program),
        mainWindowFault(m_program.mainWindow(), roll, atRest),
        help ? helpWindowFault(*help, atRest) : QString(),
    };
    for (const QString &fault : faults) {
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}
