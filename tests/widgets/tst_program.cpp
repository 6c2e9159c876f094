#include "program.h"
#include "scriptedrandom.h"

#include <QCloseEvent>
#include <QTest>

namespace {

void click(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window, button, {}, at);
    QTest::mouseRelease(window, button, {}, at);
}

const QPoint OnF(30, 170);
const QPoint OnV(150, 180);
const QPoint OnBall(110, 150);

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

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
