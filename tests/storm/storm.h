// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deliverywatch.h"
#include "program.h"
#include "seededdie.h"
#include "splitmix64.h"
#include "stormevent.h"
#include "windowcensus.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

// How much of the program a storm reached: a storm that never got somewhere
// proves nothing about it.
struct StormReach
{
    int doubleClicks = 0;
    int pressesWhileHeld = 0;
    int deactivationsMidPress = 0;
    int minimisesByDesktop = 0;
    int closesOfHelp = 0;
    int restores = 0;
    int helpVisits = 0;
    int openRolls = 0;
};

// A player's mouse gone wild over one program: a seeded stream of presses,
// releases, moves and double clicks of any buttons, anywhere on and around
// whichever window is shown, with the desktop now and then taking the focus
// away, minimising or closing the window, checked after every event. The
// same seed makes the same storm.
class Storm
{
public:
    explicit Storm(std::uint64_t seed);
    ~Storm();

    // Plays the next event; returns what went wrong, empty while all holds.
    QString step();
    // Releases the buttons still held, checking after each event.
    QString letGo();

    qint64 events() const { return m_events; }
    qint64 mouseEvents() const { return m_mouseEvents; }
    StormReach reach() const;
    // The last events, numbered, oldest first.
    QString trail() const;

private:
    StormEvent choose();
    StormEvent nextRelease();
    std::optional<StormEvent> bringBack();
    StormEvent desktopAct(bool onHelp);
    Qt::MouseButton anyOf(Qt::MouseButtons buttons);
    bool helpShown();
    QString play(const StormEvent &event);
    void perform(const StormEvent &event);
    void tally(const StormEvent &event, Qt::MouseButtons heldBefore);
    QString fault();

    SplitMix64 m_random;
    SeededDie m_die;
    Program m_program;
    DeliveryWatch m_watch;
    WindowCensus m_census;
    // The buttons the player holds down.
    Qt::MouseButtons m_held;
    // A press of the current hold may yet hide or minimise its window.
    bool m_holdMayMoveWindows = false;
    // The desktop has done its part of minimising the main window.
    bool m_mainOffScreen = false;
    QString m_runtimeError;
    qint64 m_events = 0;
    qint64 m_mouseEvents = 0;
    StormReach m_reach;
    bool m_wasOpen = false;
    bool m_wasOnHelp = false;
    std::deque<std::pair<qint64, StormEvent>> m_trail;
};
