// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlpoints.h"
#include "program.h"
#include "scriptedrandom.h"

#include <QCloseEvent>
#include <QStyleHints>
#include <QTest>

namespace {

void click(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window, button, {}, at);
    QTest::mouseRelease(window, button, {}, at);
}

// On "volver" of the help window, and on the ball of the main window.
const QPoint OnVOverTheBall = OnV;

// A press or a release as the window system hands it over, at a time of its
// own: the events of a quick double click.
void sendMouse(QWidget *window, QEvent::Type type, QPoint at, Qt::MouseButton button, ulong timestamp)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(window, &event);
}

// A press that follows the one before it in a burst of clicks, and its
// release.
struct FollowingPress
{
    int delay;
    QPoint moved;
    Qt::MouseButton button;
};

// The whole program, started as a player starts it, over a scripted die.
struct Started
{
    ScriptedRandom random;
    Program program{random};
    Orbelo &main = program.mainWindow();

    Started()
    {
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qFatal("the main window was not exposed");
    }
};

} // namespace

Q_DECLARE_METATYPE(FollowingPress)

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void helpRoundTripKeepsAnOpenRoll();
    void helpWindowIsMadeOnce();
    void desktopCloseOnHelpLeadsBack();
    void pressJoiningButtonsHeldElsewhereTakesNothing();
    void pressOnAHiddenWindowTakesNothing();
    void helpOpensWhereMainStands();
    void windowsComeBackNormal();
    void desktopMinimisingHelpMinimisesMain();
    void clickBurst_data();
    void clickBurst();
};

void TestProgram::helpRoundTripKeepsAnOpenRoll()
{
    Started started;
    auto &[random, program, main] = started;
    QVERIFY(!program.helpWindow());

    random.queueFace(99);
    click(&main, OnBall);
    random.queueFace(98);
    click(&main, OnBall);

    click(&main, OnF);
    Ayuda *help = program.helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(!main.isVisible());
    QCOMPARE(help->pos(), main.pos());
    QVERIFY(help->controls().V->isVisible());
    QVERIFY(!help->controls().VH->isVisible());

    click(help, OnV, Qt::RightButton);
    QVERIFY(main.isVisible());
    QVERIFY(!help->isVisible());
    const Ui::Orbelo &c = main.controls();
    QVERIFY(c.F->isVisible() && !c.FH->isVisible());
    QVERIFY(c.A->isVisible() && !c.C->isVisible());
    QCOMPARE(c.Orbelus->text(), QStringLiteral("197"));
    QCOMPARE(c.Plus->text(), QStringLiteral("98"));
    QVERIFY(c.Plus->isVisible());

    // The roll goes on where it was left.
    random.queueFace(3);
    click(&main, OnBall);
    QCOMPARE(c.Orbelus->text(), QStringLiteral("200"));
    QVERIFY(c.C->isVisible());
}

void TestProgram::helpWindowIsMadeOnce()
{
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    Ayuda *first = program.helpWindow();
    click(first, OnV);
    click(&main, OnF);
    QCOMPARE(program.helpWindow(), first);
    QVERIFY(first->isVisible());
    QVERIFY(first->controls().V->isVisible());
    QCOMPARE(first->findChildren<Ayuda *>().size(), 0);
}

void TestProgram::desktopCloseOnHelpLeadsBack()
{
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    QVERIFY(!program.helpWindow()->close());
    QVERIFY(main.isVisible());
    QVERIFY(!program.helpWindow()->isVisible());
}

// Through the window system's entry, as a player's pointer goes: left goes
// down on "volver", a right click there brings the main window back, and
// with left still down the player presses the ball. Qt delivers no release
// of that press, so it must not start a roll it could never finish.
void TestProgram::pressJoiningButtonsHeldElsewhereTakesNothing()
{
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    QWindow *help = program.helpWindow()->windowHandle();
    QTest::mousePress(help, Qt::LeftButton, {}, OnV);
    QTest::mouseClick(help, Qt::RightButton, {}, OnV);
    QVERIFY(main.isVisible());
    QWindow *mainWindow = main.windowHandle();
    QTest::mousePress(mainWindow, Qt::RightButton, {}, OnBall);
    QTest::mouseRelease(mainWindow, Qt::RightButton, {}, OnBall);
    QTest::mouseRelease(mainWindow, Qt::LeftButton, {}, OnBall);
    QVERIFY(main.controls().Bola->isVisible());
    QCOMPARE(random.calls(), std::string());
    // The next click is a press like any other.
    random.queueFace(99);
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, OnBall);
    QCOMPARE(main.controls().Orbelus->text(), QStringLiteral("99"));
    QVERIFY(main.controls().A->isVisible());
}

// A click sent to the main window just before the help window took its
// place reaches it once it is hidden: it was meant for a window no longer on
// the screen, and must not bring it back minimised beside the help window.
void TestProgram::pressOnAHiddenWindowTakesNothing()
{
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    QTRY_VERIFY(!main.isVisible());
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, OnM);
    QVERIFY(!main.isVisible());
    QVERIFY(program.helpWindow()->isVisible());
}

// The desktop's work area may change after start (a panel appears): the
// help window still opens exactly where the main window stands, and the main
// window comes back there.
void TestProgram::helpOpensWhereMainStands()
{
    Started started;
    auto &[random, program, main] = started;
    const QPoint place = main.pos() + QPoint(17, -23);
    main.move(place);
    click(&main, OnF);
    QCOMPARE(program.helpWindow()->pos(), place);
    click(program.helpWindow(), OnV);
    QCOMPARE(main.pos(), place);
}

// Qt may still believe a hidden window minimised (restored by the desktop
// from its taskbar, minimised by the desktop before it was hidden): each
// command shows its window normal all the same.
void TestProgram::windowsComeBackNormal()
{
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    Ayuda *help = program.helpWindow();
    main.setWindowState(Qt::WindowMinimized);
    click(help, OnV);
    QVERIFY(main.isVisible());
    QVERIFY(!main.isMinimized());

    click(&main, OnF);
    click(help, OnV);
    help->setWindowState(Qt::WindowMinimized);
    click(&main, OnF);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isMinimized());
}

// The help window has no taskbar entry to bring it back from: minimised by
// the desktop, it leaves the main window in its place, minimised, with the
// roll as it was.
void TestProgram::desktopMinimisingHelpMinimisesMain()
{
    Started started;
    auto &[random, program, main] = started;
    random.queueFace(99);
    click(&main, OnBall);
    click(&main, OnF);
    Ayuda *help = program.helpWindow();
    help->setWindowState(Qt::WindowMinimized);
    QVERIFY(!help->isVisible());
    QVERIFY(main.isVisible());
    QVERIFY(main.isMinimized());
    QCOMPARE(main.pos(), help->pos());

    main.showNormal();
    const Ui::Orbelo &c = main.controls();
    QCOMPARE(c.Orbelus->text(), QStringLiteral("99"));
    QVERIFY(c.A->isVisible());
    QVERIFY(c.F->isVisible() && !c.FH->isVisible());
    click(&main, OnF);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isMinimized());
    QVERIFY(!main.isVisible());
}

void TestProgram::clickBurst_data()
{
    QTest::addColumn<bool>("firstOnHelp");
    QTest::addColumn<QList<FollowingPress>>("following");
    QTest::addColumn<int>("rolls");

    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const Qt::MouseButton left = Qt::LeftButton;
    QTest::newRow("double click begun on volver") << true << QList{FollowingPress{100, {}, left}} << 0;
    QTest::newRow("begun on volver, a pixel or two off")
        << true << QList{FollowingPress{100, {reach, -reach}, left}} << 0;
    QTest::newRow("begun on volver, ended with another button")
        << true << QList{FollowingPress{100, {}, Qt::RightButton}} << 0;
    QTest::newRow("triple click begun on volver")
        << true << QList{FollowingPress{150, {}, left}, FollowingPress{150, {}, left}} << 0;
    QTest::newRow("triple click begun on volver, three buttons")
        << true << QList{FollowingPress{150, {}, Qt::RightButton}, FollowingPress{150, {}, Qt::MiddleButton}} << 0;
    QTest::newRow("after the double-click time") << true << QList{FollowingPress{interval, {}, left}} << 1;
    QTest::newRow("beyond the double-click distance") << true << QList{FollowingPress{100, {reach + 1, 0}, left}}
                                                      << 1;
    QTest::newRow("a third press after a pause")
        << true << QList{FollowingPress{100, {}, left}, FollowingPress{interval, {}, left}} << 1;
    QTest::newRow("double click on the ball") << false << QList{FollowingPress{100, {}, left}} << 2;
    QTest::newRow("triple click on the ball")
        << false << QList{FollowingPress{100, {}, left}, FollowingPress{100, {}, Qt::RightButton}} << 3;
}

// The first click of a quick burst on "volver" brings the main window back
// in the same place; the further presses then land on the main window, but
// they belong to the burst begun on the help window and do nothing, whatever
// their button.
void TestProgram::clickBurst()
{
    QFETCH(bool, firstOnHelp);
    QFETCH(QList<FollowingPress>, following);
    QFETCH(int, rolls);
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    if (!firstOnHelp)
        click(program.helpWindow(), OnV);
    for (int face : {12, 34, 56})
        random.queueFace(face);

    QWidget *first = firstOnHelp ? static_cast<QWidget *>(program.helpWindow()) : &main;
    ulong time = 1'000'000;
    sendMouse(first, QEvent::MouseButtonPress, OnVOverTheBall, Qt::LeftButton, time);
    sendMouse(first, QEvent::MouseButtonRelease, OnVOverTheBall, Qt::LeftButton, time + 10);
    QVERIFY(main.isVisible());
    Qt::MouseButton previous = Qt::LeftButton;
    for (const FollowingPress &press : following) {
        time += static_cast<ulong>(press.delay);
        const QPoint at = OnVOverTheBall + press.moved;
        // Qt tells a second press of the same button as a double click.
        const QEvent::Type type =
            press.button == previous ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
        sendMouse(&main, type, at, press.button, time);
        sendMouse(&main, QEvent::MouseButtonRelease, at, press.button, time + 10);
        previous = press.button;
    }
    QCOMPARE(random.unused(), std::size_t(3 - rolls));
    QVERIFY(main.controls().Bola->isVisible());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
