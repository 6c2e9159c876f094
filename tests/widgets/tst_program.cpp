// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

const QPoint OnF(30, 170);
const QPoint OnM(268, 30);
const QPoint OnV(150, 180);
const QPoint OnBall(110, 150);
// On "volver" of the help window, and on the ball of the main window.
const QPoint OnVOverTheBall(150, 180);

// A press or a release as the window system hands it over, at a time of its
// own: the events of a quick double click.
void sendMouse(QWidget *window, QEvent::Type type, QPoint at, Qt::MouseButton button, ulong timestamp)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(window, &event);
}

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
    void doubleClick_data();
    void doubleClick();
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

void TestProgram::doubleClick_data()
{
    QTest::addColumn<bool>("firstOnHelp");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<Qt::MouseButton>("secondButton");
    QTest::addColumn<int>("rolls");

    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    QTest::newRow("begun on volver, ends on the ball") << true << 100 << QPoint() << Qt::LeftButton << 0;
    QTest::newRow("begun on volver, a pixel or two off") << true << 100 << QPoint(reach, -reach) << Qt::LeftButton << 0;
    QTest::newRow("after the double-click time") << true << interval << QPoint() << Qt::LeftButton << 1;
    QTest::newRow("beyond the double-click distance") << true << 100 << QPoint(reach + 1, 0) << Qt::LeftButton << 1;
    QTest::newRow("with another button") << true << 100 << QPoint() << Qt::RightButton << 1;
    QTest::newRow("both on the ball") << false << 100 << QPoint() << Qt::LeftButton << 2;
}

// The first click of a quick double click on "volver" brings the main window
// back in the same place; the second then lands on the main window, but it
// belongs to the double click begun on the help window and does nothing.
void TestProgram::doubleClick()
{
    QFETCH(bool, firstOnHelp);
    QFETCH(int, delay);
    QFETCH(QPoint, moved);
    QFETCH(Qt::MouseButton, secondButton);
    QFETCH(int, rolls);
    Started started;
    auto &[random, program, main] = started;
    click(&main, OnF);
    if (!firstOnHelp)
        click(program.helpWindow(), OnV);
    random.queueFace(12);
    random.queueFace(34);

    QWidget *first = firstOnHelp ? static_cast<QWidget *>(program.helpWindow()) : &main;
    const ulong start = 1'000'000;
    sendMouse(first, QEvent::MouseButtonPress, OnVOverTheBall, Qt::LeftButton, start);
    sendMouse(first, QEvent::MouseButtonRelease, OnVOverTheBall, Qt::LeftButton, start + 10);
    QVERIFY(main.isVisible());
    const QPoint second = OnVOverTheBall + moved;
    const ulong secondPress = start + static_cast<ulong>(delay);
    sendMouse(&main, QEvent::MouseButtonDblClick, second, secondButton, secondPress);
    sendMouse(&main, QEvent::MouseButtonRelease, second, secondButton, secondPress + 10);
    QCOMPARE(random.unused(), std::size_t(2 - rolls));
    QVERIFY(main.controls().Bola->isVisible());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
