#pragma once

#include <QPoint>
#include <QString>

struct Place;

// One thing the player does: a mouse event on the window that is shown, the
// desktop taking the mouse away, or bringing the minimised window back.
struct StormEvent
{
    enum Kind { Press, Release, Move, DoubleClick, Deactivate, Restore };

    Kind kind;
    Qt::MouseButton button = Qt::NoButton;
    const Place *place = nullptr;
    QPoint at;
    bool onHelp = false;

    bool isMouse() const { return kind != Deactivate && kind != Restore; }
};

// "press right at (153,97) on the main window (the total)"
QString describe(const StormEvent &event);
