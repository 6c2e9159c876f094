// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

struct Place;

// One thing the player does: a mouse event on the window that is shown, or
// something done through the desktop: the focus taken away, a window
// minimised, closed, taken off the screen once minimised, or brought back.
struct StormEvent
{
    enum Kind { Press, Release, Move, DoubleClick, Deactivate, Minimise, Close, TakeOffScreen, Restore };

    Kind kind;
    Qt::MouseButton button = Qt::NoButton;
    const Place *place = nullptr;
    QPoint at;
    bool onHelp = false;

    bool isMouse() const { return kind == Press || kind == Release || kind == Move || kind == DoubleClick; }
};

// "press right at (153,97) on the main window (the total)"
QString describe(const StormEvent &event);
