// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover.h"

#include <QTest>
#include <QWidget>

namespace {

// The presses a window's own mouse handling gets, installed before the
// handover as the windows' dispatches are.
class PressCount : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

// Two windows in one place, the old one shown.
struct Place
{
    QWidget from;
    QWidget to;
    PressCount count;

    Place()
    {
        from.setGeometry(100, 100, 300, 200);
        to.setGeometry(100, 100, 300, 200);
        from.installEventFilter(&count);
        from.show();
        if (!QTest::qWaitForWindowExposed(&from))
            qFatal("the old window was not exposed");
    }
};

} // namespace

class TestHandover : public QObject
{
    Q_OBJECT

private slots:
    void newWindowAlreadyShown();
    void oldWindowGoesOnceTheNewIsShown();
    void oldWindowGoesAtTheDeadline();
    void laterHandoverDropsTheEarlier();
};

void TestHandover::newWindowAlreadyShown()
{
    Place place;
    place.to.show();
    Handover handover;
    handover.start(&place.from, &place.to);
    QVERIFY(!place.from.isVisible());
    QVERIFY(place.to.isVisible());
}

// Until the new window is on the screen the old one stays, and takes no
// press: it has given its place away.
void TestHandover::oldWindowGoesOnceTheNewIsShown()
{
    Place place;
    place.to.winId();
    Handover handover;
    handover.start(&place.from, &place.to);
    QVERIFY(place.from.isVisible());
    QTest::mouseClick(&place.from, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(place.count.presses, 0);

    place.to.show();
    QVERIFY(QTest::qWaitForWindowExposed(&place.to));
    QTRY_VERIFY(!place.from.isVisible());
    // Shown again later, it takes presses as before.
    place.from.show();
    QTest::mouseClick(&place.from, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(place.count.presses, 1);
}

void TestHandover::oldWindowGoesAtTheDeadline()
{
    Place place;
    place.to.winId();
    Handover handover;
    handover.start(&place.from, &place.to);
    QTRY_VERIFY_WITH_TIMEOUT(!place.from.isVisible(), 5000);
}

// A handover begun while another is under way (V pressed the moment the
// help window shows) drops the first: the window it would hide stays.
void TestHandover::laterHandoverDropsTheEarlier()
{
    Place place;
    place.to.winId();
    Handover handover;
    handover.start(&place.from, &place.to);
    place.to.show();
    handover.start(&place.to, &place.from);
    QVERIFY(!place.to.isVisible());
    // Past the first handover's deadline.
    QTest::qWait(1500);
    QVERIFY(place.from.isVisible());
}

QTEST_MAIN(TestHandover)
#include "tst_handover.moc"
