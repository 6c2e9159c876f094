// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orbelofixture.h"

#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

// One mouse event on the main window: a press or a release of a button at a
// window point, or another window taking the focus. A lone press says every
// other button is up, and a move with no button says the same: what Qt hands
// the window when the release of a hold went elsewhere.
struct MouseStep
{
    enum Kind { Press, Release, Deactivate, LonePress, MoveWithNoButton, MinimiseAndRestore } kind;
    Qt::MouseButton button;
    QPoint at;
};

MouseStep pressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseStep::Press, button, at};
}

MouseStep releaseAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseStep::Release, button, at};
}

MouseStep lonePressAt(QPoint at)
{
    return {MouseStep::LonePress, Qt::LeftButton, at};
}

const MouseStep deactivate{MouseStep::Deactivate, Qt::NoButton, {}};
const MouseStep moveWithNoButton{MouseStep::MoveWithNoButton, Qt::NoButton, {150, 100}};
const MouseStep minimiseAndRestore{MouseStep::MinimiseAndRestore, Qt::NoButton, {}};

const QPoint Outside(-30, 260);

// Where the main window writes its numbers, and the same place in the bare
// picture of the ball.
const QRect Numbers(100, 60, 110, 75);
const QRect NumbersOnTheBall = Numbers.translated(-60, -10);

// Mean difference per colour channel, 0 to 255, of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * left.width() * left.height());
}

void send(QWidget &window, QEvent::Type type, const MouseStep &step, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, step.at, window.mapToGlobal(step.at), step.button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

void play(OrbeloFixture &f, const MouseStep &step)
{
    switch (step.kind) {
    case MouseStep::Press:
        QTest::mousePress(&f.window, step.button, {}, step.at);
        break;
    case MouseStep::Release:
        QTest::mouseRelease(&f.window, step.button, {}, step.at);
        break;
    case MouseStep::Deactivate: {
        QEvent deactivation(QEvent::WindowDeactivate);
        QApplication::sendEvent(&f.window, &deactivation);
        break;
    }
    case MouseStep::LonePress:
        send(f.window, QEvent::MouseButtonPress, step, step.button);
        break;
    case MouseStep::MoveWithNoButton:
        send(f.window, QEvent::MouseMove, step, Qt::NoButton);
        break;
    case MouseStep::MinimiseAndRestore:
        f.window.showMinimized();
        f.window.showNormal();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(MouseStep)

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void downPictureWhileHeld_data();
    void downPictureWhileHeld();
    void cancelledBallPressShowsTheRoll_data();
    void cancelledBallPressShowsTheRoll();
    void ballHeldThroughAFocusChange();
    void windowTornDownMidPress_data();
    void windowTornDownMidPress();
};

void TestButtons::sequences_data()
{
    QTest::addColumn<QList<MouseStep>>("steps");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("click on S") << QList{pressAt(OnS), releaseAt(OnS)} << QStringList{"exit"};
    QTest::newRow("click on M") << QList{pressAt(OnM), releaseAt(OnM)} << QStringList{"minimise"};
    QTest::newRow("click on F") << QList{pressAt(OnF), releaseAt(OnF)} << QStringList{"help"};
    QTest::newRow("M where it covers the ball")
        << QList{pressAt(OnMOverTheBall), releaseAt(OnMOverTheBall)} << QStringList{"minimise"};
    QTest::newRow("M released outside the window")
        << QList{pressAt(OnM), releaseAt(Outside)} << QStringList{"minimise"};
    QTest::newRow("M released on S") << QList{pressAt(OnM), releaseAt(OnS)} << QStringList{"minimise"};
    QTest::newRow("right button on F") << QList{pressAt(OnF, Qt::RightButton), releaseAt(OnF, Qt::RightButton)}
                                       << QStringList{"help"};
    QTest::newRow("middle button on S") << QList{pressAt(OnS, Qt::MiddleButton), releaseAt(OnS, Qt::MiddleButton)}
                                        << QStringList{"exit"};
    QTest::newRow("second button on another coin goes to the first")
        << QList{pressAt(OnM), pressAt(OnS, Qt::RightButton), releaseAt(OnS, Qt::RightButton), releaseAt(OnS)}
        << QStringList{"minimise", "minimise"};
    QTest::newRow("second button on the same coin")
        << QList{pressAt(OnF), pressAt(OnF, Qt::RightButton), releaseAt(OnF), releaseAt(OnF, Qt::RightButton)}
        << QStringList{"help", "help"};
    QTest::newRow("press on the background, release on a coin")
        << QList{pressAt(OnBackground), releaseAt(OnS)} << QStringList{};
    QTest::newRow("press on the ball, release on a coin") << QList{pressAt(OnBall), releaseAt(OnM)} << QStringList{};
    // On X11 the release of a press still comes to the window that took the
    // press, wherever the focus went meanwhile.
    QTest::newRow("focus taken mid-press, released on the coin")
        << QList{pressAt(OnS), deactivate, releaseAt(OnS)} << QStringList{"exit"};
    QTest::newRow("focus taken mid-press, released outside")
        << QList{pressAt(OnM), deactivate, releaseAt(Outside)} << QStringList{"minimise"};
    QTest::newRow("focus taken mid-press, then a press with every other button up")
        << QList{pressAt(OnS), deactivate, lonePressAt(OnM), releaseAt(OnM)} << QStringList{"minimise"};
    QTest::newRow("release lost, a move with no button")
        << QList{pressAt(OnS), moveWithNoButton, releaseAt(OnS)} << QStringList{};
    QTest::newRow("release lost, the next press goes where it lands")
        << QList{pressAt(OnS), lonePressAt(OnF), releaseAt(OnF)} << QStringList{"help"};
    QTest::newRow("release lost, the next press on the same coin")
        << QList{pressAt(OnS), lonePressAt(OnS), releaseAt(OnS)} << QStringList{"exit"};
}

void TestButtons::sequences()
{
    QFETCH(QList<MouseStep>, steps);
    QFETCH(QStringList, commands);
    OrbeloFixture f;
    f.random.queueFace(50);
    for (const MouseStep &step : steps)
        play(f, step);
    QCOMPARE(f.commandsRun, commands);
    // Every button is back at rest once no mouse button is held.
    const Ui::Orbelo &c = f.window.controls();
    for (const auto &[up, down] : {std::pair{c.S, c.SH}, {c.M, c.MH}, {c.F, c.FH}}) {
        QVERIFY2(up->isVisible() && !down->isVisible(), qPrintable(up->objectName()));
    }
}

void TestButtons::downPictureWhileHeld_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");

    QTest::newRow("S") << OnS << "S"
                       << "SH";
    QTest::newRow("M") << OnM << "M"
                       << "MH";
    QTest::newRow("F") << OnF << "F"
                       << "FH";
}

void TestButtons::downPictureWhileHeld()
{
    QFETCH(QPoint, at);
    QFETCH(QString, up);
    QFETCH(QString, down);
    OrbeloFixture f;
    QTest::mousePress(&f.window, Qt::LeftButton, {}, at);
    QVERIFY(!f.window.findChild<QWidget *>(up)->isVisible());
    QVERIFY(f.window.findChild<QWidget *>(down)->isVisible());
    QCOMPARE(f.commandsRun, QStringList());
    // The down picture under the pointer takes no press of its own.
    QTest::mousePress(&f.window, Qt::RightButton, {}, at);
    QTest::mouseRelease(&f.window, Qt::RightButton, {}, at);
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, at);
    QCOMPARE(f.commandsRun.size(), 2);
    QVERIFY(f.window.findChild<QWidget *>(up)->isVisible());
    QVERIFY(!f.window.findChild<QWidget *>(down)->isVisible());
}

void TestButtons::cancelledBallPressShowsTheRoll_data()
{
    QTest::addColumn<MouseStep>("loss");

    QTest::newRow("the desktop minimises the window") << minimiseAndRestore;
    QTest::newRow("a move with no button down") << moveWithNoButton;
    QTest::newRow("a press with every other button up") << lonePressAt(OnBackground);
}

void TestButtons::cancelledBallPressShowsTheRoll()
{
    QFETCH(MouseStep, loss);
    OrbeloFixture f;
    f.random.queueFace(97);
    QTest::mousePress(&f.window, Qt::LeftButton, {}, OnBall);
    QVERIFY(f.window.controls().Destello->isVisible());
    play(f, loss);
    const Ui::Orbelo &c = f.window.controls();
    QVERIFY(c.Bola->isVisible());
    QVERIFY(!c.Destello->isVisible());
    QCOMPARE(c.Orbelus->text(), QStringLiteral("97"));
    QVERIFY(c.A->isVisible());
    // The release that finally comes has nothing left to end.
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, OnBall);
    QCOMPARE(f.random.unused(), 0u);
    QVERIFY(c.Bola->isVisible());
}

void TestButtons::ballHeldThroughAFocusChange()
{
    OrbeloFixture f;
    f.random.queueFace(97);
    QTest::mousePress(&f.window, Qt::LeftButton, {}, OnBall);
    play(f, deactivate);
    const Ui::Orbelo &c = f.window.controls();
    QVERIFY(c.Destello->isVisible());
    QVERIFY(!c.Bola->isVisible());
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, OnBall);
    QVERIFY(c.Bola->isVisible());
    QCOMPARE(c.Orbelus->text(), QStringLiteral("97"));
    QVERIFY(c.A->isVisible());
}

void TestButtons::windowTornDownMidPress_data()
{
    QTest::addColumn<QPoint>("at");
    // What shows the press: the flash, the pushed coin.
    QTest::addColumn<QRect>("pressed");

    QTest::newRow("ball") << OnBall << QRect(60, 10, 180, 180);
    QTest::newRow("coin") << OnS << QRect(235, 140, 65, 60);
}

// Ending the program while a press is held (an error report, the session
// closing) tears the window down with the press still open; that must not
// reach controls already destroyed.
void TestButtons::windowTornDownMidPress()
{
    QFETCH(QPoint, at);
    QFETCH(QRect, pressed);
    auto f = std::make_unique<OrbeloFixture>();
    const QImage atRest = f->window.grab().toImage();
    f->random.queueFace(40);
    QTest::mousePress(&f->window, Qt::LeftButton, {}, at);
    // Torn down truly mid-press: the press shows.
    const double pressShows = meanDifference(f->window.grab().toImage().copy(pressed), atRest.copy(pressed));
    QVERIFY2(pressShows > 10, QByteArray::number(pressShows));
    f.reset();

    // The program runs on: a new window rolls and writes its number on the
    // ball, ink that the bare picture of the ball lacks.
    OrbeloFixture next;
    next.roll(40);
    const QImage ball(QStringLiteral(ORBELO_SOURCE_DIR "/assets/bola.jpg"));
    const double ink = meanDifference(next.window.grab().toImage().copy(Numbers), ball.copy(NumbersOnTheBall));
    QVERIFY2(ink > 5, QByteArray::number(ink));
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
