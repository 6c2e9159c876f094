// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverywatch.h"

#include "formlayout.h"
#include "program.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Checks mouse deliveries one step behind: the application filter sees an event before the window
// acts on it, so each press or release first settles what the previous one left through look(),
// then records its own expectations through expect(). The hold model decides which control the
// event belongs to, and the roll watch checks the rolls. The expectations are a single slot that
// each look empties, so the last delivery is checked only if a look() follows it.
QString deliveryName(const QWidget *window, const QMouseEvent &event, HoldModel::Target target)
{
    const QLatin1String kind = event.type() == QEvent::MouseButtonRelease    ? QLatin1String("release")
                               : event.type() == QEvent::MouseButtonDblClick ? QLatin1String("double click")
                                                                             : QLatin1String("press");
    return QStringLiteral("the %1 of %2 on %3").arg(kind, window->objectName(), QLatin1String(describe(target)));
}

} // namespace

DeliveryWatch::DeliveryWatch(Program &program, const SeededDie &die)
    : m_program(program)
    , m_roll(program.roll(), die)
{
    // An application filter runs before the windows' own filters.
    QCoreApplication::instance()->installEventFilter(this);
}

DeliveryWatch::~DeliveryWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void DeliveryWatch::look()
{
    QString fault = m_roll.look(m_expectedRolls);
    // The windows are compared only when an expectation was set and the rolls raised no fault.
    if (fault.isEmpty() && m_expectedWindows && windows() != *m_expectedWindows) {
        const Windows now = windows();
        fault = QStringLiteral("the windows ended main %1%2, help %3%4")
                    .arg(now.mainShown ? QLatin1String("shown") : QLatin1String("hidden"),
                         now.mainMinimised ? QLatin1String(" minimised") : QLatin1String(""),
                         now.helpShown ? QLatin1String("shown") : QLatin1String("hidden"),
                         now.helpMinimised ? QLatin1String(" minimised") : QLatin1String(""));
    }
    if (!fault.isEmpty() && m_fault.isEmpty())
        m_fault = m_delivery.isEmpty() ? fault : QStringLiteral("after %1: %2").arg(m_delivery, fault);
    // Between deliveries no roll is expected, and the windows go unchecked until the next
    // expectation.
    m_delivery.clear();
    m_expectedRolls = 0;
    m_expectedWindows.reset();
}

// Replaces a pending expectation without checking it, so look() has to come first; that also
// leaves the expected rolls at zero.
void DeliveryWatch::expectAfter(const QString &act, Windows windows)
{
    m_delivery = act;
    m_expectedWindows = windows;
}

bool DeliveryWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QWidget *window = qobject_cast<const QWidget *>(watched);
    // With no help window the pointer is null, which a non-null window never equals.
    if (!window || (window != &m_program.mainWindow() && window != m_program.helpWindow()))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        ++m_doubleClicks;
        [[fallthrough]];
    case QEvent::MouseButtonPress: {
        look();
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        // buttons() already includes the button just pressed: left alone gives left == left, but
        // right pressed while left is held gives left|right, which differs from right.
        const bool firstButtonDown = mouse.buttons() == mouse.button();
        // Only a first press picks a control, and it finds the window at rest.
        const HoldModel::Target underPointer =
            firstButtonDown ? targetAt(window, mouse.position().toPoint()) : HoldModel::Target::Unknown;
        expect(window, mouse, m_holds.press(window, underPointer, firstButtonDown));
        break;
    }
    case QEvent::MouseButtonRelease: {
        look();
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        // On a release buttons() leaves out the button let go, so NoButton means the last one came
        // up.
        expect(window, mouse, m_holds.release(window, mouse.buttons() == Qt::NoButton));
        break;
    }
    // The window taken off the screen; another window taking the focus ends
    // no hold, its release still comes.
    case QEvent::Hide:
        m_holds.cancel(window);
        break;
    case QEvent::WindowStateChange:
        // Restoring a window sends this event too, and that must not cancel a hold.
        if (window->isMinimized())
            m_holds.cancel(window);
        break;
    default:
        break;
    }
    return false;
}

DeliveryWatch::Windows DeliveryWatch::windows()
{
    const Orbelo &main = m_program.mainWindow();
    const Ayuda *help = m_program.helpWindow();
    // A hidden window's state shows only once it is shown again.
    const bool helpShown = help && help->isVisible();
    return {main.isVisible(), main.isVisible() && main.isMinimized(), helpShown, helpShown && help->isMinimized()};
}

HoldModel::Target DeliveryWatch::targetAt(const QWidget *window, QPoint point)
{
    if (window == m_program.helpWindow())
        return FormLayout::helpTargetAt(point);
    return FormLayout::mainTargetAt(*window, point, m_program.roll());
}

void DeliveryWatch::expect(const QWidget *window, const QMouseEvent &event, HoldModel::Target target)
{
    using Target = HoldModel::Target;
    m_delivery = deliveryName(window, event, target);
    const bool press = event.type() != QEvent::MouseButtonRelease;
    if (target == Target::Unknown) {
        // An unknown press leaves the roll count open, while an unknown release must roll nothing;
        // the windows stay unchecked, as look() has just cleared their expectation.
        m_expectedRolls = press ? std::nullopt : std::optional<int>(0);
        return;
    }
    m_expectedRolls = press && target == Target::Ball ? 1 : 0;
    if (press || (target != Target::Help && target != Target::Minimise && target != Target::Return)) {
        // Taken before the window acts, so this snapshot demands that the delivery change nothing.
        m_expectedWindows = windows();
        return;
    }
    // Each of the three outcomes leaves exactly one window shown.
    m_expectedWindows = target == Target::Help       ? Windows{false, false, true}
                        : target == Target::Minimise ? Windows{true, true, false}
                                                     : Windows{true, false, false};
}
