// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using Target = HoldModel::Target;

// When a control shows with every button up.
enum class AtRest { Shown, Hidden, WhenOpen, WhenClosed, WhenExtra };

struct Control
{
    const char *name;
    // In window coordinates, as the form places it.
    QRect place;
    AtRest atRest;
    Target target;
    // The picture it lies on, listed before it; it counts only on that
    // picture's area.
    const char *onPicture = nullptr;
    // A number's box takes the size of its text, centred on its place.
    bool fitsText = false;
};

// Back to front, in the forms' order. The small number over the ball takes
// a press of its own and does nothing with it.
const Control Main[] = {
    {"A", {0, 0, 60, 60}, AtRest::WhenOpen, Target::Nothing},
    {"Destello", {60, 10, 180, 180}, AtRest::Hidden, Target::Nothing},
    {"Orbeluss", {108, 66, 90, 62}, AtRest::Hidden, Target::Nothing, "Destello", true},
    {"Pluss", {132, 42, 40, 42}, AtRest::Hidden, Target::Nothing, "Destello", true},
    {"Bola", {60, 10, 180, 180}, AtRest::Shown, Target::Ball},
    {"Orbelus", {108, 66, 90, 62}, AtRest::Shown, Target::Ball, "Bola", true},
    {"Plus", {132, 42, 40, 42}, AtRest::WhenExtra, Target::Nothing, "Bola", true},
    {"MH", {236, 0, 64, 60}, AtRest::Hidden, Target::Nothing},
    {"M", {236, 0, 64, 60}, AtRest::Shown, Target::Minimise},
    {"C", {0, 0, 60, 60}, AtRest::WhenClosed, Target::Nothing},
    {"FH", {0, 136, 60, 64}, AtRest::Hidden, Target::Nothing},
    {"F", {0, 136, 60, 64}, AtRest::Shown, Target::Help},
    {"SH", {235, 140, 65, 60}, AtRest::Hidden, Target::Nothing},
    {"S", {235, 140, 65, 60}, AtRest::Shown, Target::Exit},
};

const Control Help[] = {
    {"VH", {50, 158, 200, 42}, AtRest::Hidden, Target::Nothing},
    {"V", {50, 158, 200, 42}, AtRest::Shown, Target::Return},
};

bool shownAtRest(AtRest atRest, const RollState &roll)
{
    switch (atRest) {
    case AtRest::Shown:
        return true;
    case AtRest::Hidden:
        return false;
    case AtRest::WhenOpen:
        return roll.Mode == RollMode::Open;
    case AtRest::WhenClosed:
        return roll.Mode == RollMode::Closed;
    case AtRest::WhenExtra:
        return roll.Extra != 0;
    }
    return false;
}

QRect areaOf(const Control &control, const QWidget *window)
{
    if (!control.fitsText || !window)
        return control.place;
    const auto *box = window->findChild<const QWidget *>(QLatin1String(control.name));
    const QSize size = box ? box->size() : control.place.size();
    const QPointF centre = QRectF(control.place).center();
    return {QPoint(static_cast<int>(std::floor(centre.x() - size.width() / 2.0)),
                   static_cast<int>(std::floor(centre.y() - size.height() / 2.0))),
            size};
}

const Control &named(std::span<const Control> controls, const char *name)
{
    const auto found =
        std::find_if(controls.begin(), controls.end(), [&](const Control &c) { return qstrcmp(c.name, name) == 0; });
    if (found == controls.end())
        qFatal("the storm's record of the forms has no control %s", name);
    return *found;
}

// The last shown control listed that holds the point is the front-most.
Target targetAt(std::span<const Control> controls, const QWidget *window, QPoint point, const RollState &roll)
{
    const Control *front = nullptr;
    for (const Control &control : controls) {
        if (!shownAtRest(control.atRest, roll) || !areaOf(control, window).contains(point))
            continue;
        if (control.onPicture) {
            const Control &picture = named(controls, control.onPicture);
            if (!shownAtRest(picture.atRest, roll) || !picture.place.contains(point))
                continue;
        }
        front = &control;
    }
    return front ? front->target : Target::Nothing;
}

} // namespace

QRect FormLayout::mainPlace(const char *control)
{
    return named(Main, control).place;
}

QRect FormLayout::helpPlace(const char *control)
{
    return named(Help, control).place;
}

HoldModel::Target FormLayout::mainTargetAt(const QWidget &window, QPoint point, const RollState &roll)
{
    return targetAt(Main, &window, point, roll);
}

HoldModel::Target FormLayout::helpTargetAt(QPoint point)
{
    return targetAt(Help, nullptr, point, RollState{});
}
