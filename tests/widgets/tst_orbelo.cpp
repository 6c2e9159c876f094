// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orbelofixture.h"

#include "captionlabel.h"
#include "mousedispatch.h"
#include "runtimeerror.h"

#include <QCursor>
#include <QFontDatabase>
#include <QImage>
#include <QTest>

namespace {

// Qt keeps a widget's children in stacking order with the front one last, so prepending each name
// turns the list round to front first. Children that are not widgets take no place in the stack
// and are skipped. The order is that of the direct children alone: the labels on the ball are
// listed by asking the ball itself.
QStringList childNamesFrontFirst(const QWidget *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType())
            names.prepend(child->objectName());
    }
    return names;
}

// What the player sees of the roll at one moment.
struct Seen
{
    // True while Destello stands in for Bola. The test holds the two to be exact opposites, so one
    // flag covers both.
    bool flash;
    QString total;
    QRgb totalColour;
    // Whether the small box is shown relative to its picture, not on the screen: it can be true
    // during the flash, when Bola and everything on it is hidden.
    bool plusShown;
    QString plus;
    QRgb plusColour;
    // True while marker A is up, false while C is. The marker follows the roll at the release, so
    // a press still shows the state the previous roll left.
    bool open;
};

// One step of a scripted game: what the mouse does, and what must be on the screen right after it.
struct BallEvent
{
    enum Kind { Press, Release } kind;
    // The die's next result, queued just before the press. It is not read for a release.
    std::int16_t face;
    Seen seen;
};

// Colours without alpha. QColor::rgb() sets the alpha byte, giving 0xFFFFFFFF for white, so the
// tests mask it with 0xFFFFFF before comparing with these.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb Grey = 0x404040;

BallEvent press(std::int16_t face, Seen seen)
{
    return {BallEvent::Press, face, seen};
}

BallEvent release(Seen seen)
{
    return {BallEvent::Release, 0, seen};
}

} // namespace

// Lets a list of events travel through a data column, from addColumn to QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<BallEvent>)

class TestOrbelo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot as a test, calling the slot of the same name with _data first to get
    // its rows. Each test function builds its own OrbeloFixture, once per row, so no roll carries
    // over from one to the next.
    void window();
    void pictures_data();
    void pictures();
    void labels_data();
    void labels();
    void stacking();

    void controlAt_data();
    void controlAt();
    void desktopCloseRunsTheExitCommand();

    void playerSees_data();
    void playerSees();
    void anyButtonAnywhereRolls_data();
    void anyButtonAnywhereRolls();
    void doubleClickRollsTwice();
    void secondButtonGoesToTheFirstControl_data();
    void secondButtonGoesToTheFirstControl();
    void overflowEndsInTheErrorReport();
};

void TestOrbelo::window()
{
    OrbeloFixture f;
    QCOMPARE(f.window.size(), QSize(300, 200));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(f.window.minimumSize(), QSize(300, 200));
    QCOMPARE(f.window.maximumSize(), QSize(300, 200));
    QVERIFY(f.window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Orbelo"));
    // The 16 px icon is the emblem drawn for it. The larger sizes come from
    // the icon theme the platform names, which the offscreen one does not:
    // the real program offers them on a real desktop (tests/desktop/window.sh).
    QCOMPARE(f.window.windowIcon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(ORBELO_SOURCE_DIR "/assets/icono.png")).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(f.window.background().size(), QSize(300, 200));
    QCOMPARE(f.window.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(f.window.cursor().hotSpot(), QPoint(0, 0));
    QCOMPARE(f.window.cursor().pixmap().size(), QSize(32, 32));
    // Both images are brought to one format first, since QImage can count equal pixels in
    // different formats as unequal.
    QCOMPARE(f.window.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(ORBELO_SOURCE_DIR "/assets/puntero.png")).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(f.window.focusPolicy(), Qt::NoFocus);
    // The rules start from a total of 0 although the labels start out reading 100 and 96: those
    // texts belong to the window until the first release replaces them.
    QCOMPARE(f.rules.state(), (RollState{0, 0, RollMode::Closed}));
}

// The row's name is also the object name the test looks up, so renaming a control means renaming
// its row. Pictures that take turns share one rectangle, such as Bola and Destello. The ball is
// centred in the 300 by 200 window: 60 + 180 + 60 across and 10 + 180 + 10 down.
void TestOrbelo::pictures_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");

    QTest::newRow("S") << QRect(235, 140, 65, 60) << true;
    QTest::newRow("SH") << QRect(235, 140, 65, 60) << false;
    QTest::newRow("F") << QRect(0, 136, 60, 64) << true;
    QTest::newRow("FH") << QRect(0, 136, 60, 64) << false;
    QTest::newRow("C") << QRect(0, 0, 60, 60) << true;
    QTest::newRow("M") << QRect(236, 0, 64, 60) << true;
    QTest::newRow("MH") << QRect(236, 0, 64, 60) << false;
    QTest::newRow("Bola") << QRect(60, 10, 180, 180) << true;
    QTest::newRow("Destello") << QRect(60, 10, 180, 180) << false;
    QTest::newRow("A") << QRect(0, 0, 60, 60) << false;
}

void TestOrbelo::pictures()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    OrbeloFixture f;
    auto *picture = f.window.findChild<QLabel *>(QTest::currentDataTag());
    QVERIFY(picture);
    QCOMPARE(picture->parentWidget(), &f.window);
    QCOMPARE(picture->geometry(), geometry);
    QCOMPARE(picture->isVisible(), shown);
    // The pixmap must match the rectangle pixel for pixel, so a picture of another size fails
    // here.
    QCOMPARE(picture->pixmap().size(), geometry.size());
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
}

// Centres are in the coordinates of the picture the label sits on, not of the window. With the
// ball at (60, 10), the total's centre (93, 87) is (153, 97) in the window.
void TestOrbelo::labels_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Plus") << "Bola" << QPointF(92, 53) << "96" << 32 << Grey << false;
    QTest::newRow("Orbelus") << "Bola" << QPointF(93, 87) << "100" << 48 << Black << true;
    QTest::newRow("Pluss") << "Destello" << QPointF(92, 53) << "96" << 32 << Grey << false;
    // Not shown only because its parent Destello starts hidden; the label itself is not hidden,
    // which playerSees checks with isVisibleTo. Plus, on the visible ball, is hidden in its own
    // right.
    QTest::newRow("Orbeluss") << "Destello" << QPointF(93, 87) << "100" << 48 << Black << false;
}

void TestOrbelo::labels()
{
    QFETCH(QString, picture);
    QFETCH(QPointF, centre);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(QRgb, colour);
    QFETCH(bool, shown);
    OrbeloFixture f;
    auto *label = f.window.findChild<CaptionLabel *>(QTest::currentDataTag());
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), picture);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textColor().rgb() & 0xFFFFFF, colour);
    QCOMPARE(label->isVisible(), shown);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(!label->autoFillBackground());
    // "Viking" where the system has it, else its packaged stand-in, at the
    // face's own weight: the forms ask for the normal, and Isabella is of
    // medium weight alone.
    const bool viking = QFontDatabase::hasFamily("Viking");
    // QFontInfo tells the font the system really matched, where QFont would only repeat what was
    // asked for.
    QCOMPARE(QFontInfo(label->font()).family(), viking ? QStringLiteral("Viking") : QStringLiteral("Isabella"));
    QCOMPARE(QFontInfo(label->font()).pixelSize(), pixelSize);
    QCOMPARE(QFontInfo(label->font()).weight(), int(viking ? QFont::Normal : QFont::Medium));
    QVERIFY(!QFontInfo(label->font()).italic());
    // The box takes the size of its text and sits centred on its place.
    QCOMPARE(label->size(), label->sizeHint());
    // A box centred on whole pixels can miss by half a pixel when its size is odd: 51 wide from x
    // = 68 has its centre at 93.5, against 93 for a width of 50. QRectF keeps that half, which
    // QRect::center() would round away.
    QVERIFY(qAbs(QRectF(label->geometry()).center().x() - centre.x()) <= 0.5);
    QVERIFY(qAbs(QRectF(label->geometry()).center().y() - centre.y()) <= 0.5);
}

void TestOrbelo::stacking()
{
    OrbeloFixture f;
    // The coins come before Bola, so they win where they overlap it. A lies behind C in the same
    // rectangle and can be reached only while C is hidden.
    QCOMPARE(childNamesFrontFirst(&f.window),
             QStringList({"S", "SH", "F", "FH", "C", "M", "MH", "Bola", "Destello", "A"}));
    QCOMPARE(childNamesFrontFirst(f.window.controls().Bola), QStringList({"Plus", "Orbelus"}));
    QCOMPARE(childNamesFrontFirst(f.window.controls().Destello), QStringList({"Pluss", "Orbeluss"}));
}

// Rows with open set are looked up after two rolls that leave A and the small box showing; the
// same point can then name another control, as OnMarker does with C and A.
void TestOrbelo::controlAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("control");

    QTest::newRow("minimise coin") << OnM << false << "M";
    QTest::newRow("minimise coin over the ball") << OnMOverTheBall << false << "M";
    QTest::newRow("exit coin") << OnS << false << "S";
    QTest::newRow("exit coin over the ball") << OnSOverTheBall << false << "S";
    QTest::newRow("help coin") << OnF << false << "F";
    QTest::newRow("bare background") << OnBackground << false << "";
    QTest::newRow("closed marker") << OnMarker << false << "C";
    QTest::newRow("open marker") << OnMarker << true << "A";
    QTest::newRow("ball") << OnBall << false << "Bola";
    QTest::newRow("ball while the small box is hidden") << QPoint(150, 50) << false << "Bola";
    QTest::newRow("small box while shown") << QPoint(150, 50) << true << "Plus";
    QTest::newRow("total on the ball") << OnTotal << false << "Orbelus";
    // One pixel inside the ball's rectangle but well outside a circle drawn in it: the lookup goes
    // by the rectangle, not by the round shape. The rectangle covers x from 60 to 239, so 241 in
    // the next row is past it.
    QTest::newRow("ball's corner") << QPoint(61, 11) << false << "Bola";
    QTest::newRow("right of the ball") << QPoint(241, 100) << false << "";
}

void TestOrbelo::controlAt()
{
    QFETCH(QPoint, point);
    QFETCH(bool, open);
    QFETCH(QString, control);
    OrbeloFixture f;
    if (open) {
        // Open the roll, then one continuation shows the small box.
        f.roll(99);
        // The total is now 198 with 99 in the small box. One roll alone would swap C for A but
        // leave the box hidden.
        f.roll(99);
    }
    const QWidget *found = f.window.dispatch().controlAt(point);
    QCOMPARE(found ? found->objectName() : QString(), control);
}

// The desktop's close ends the program the way the exit coin does: through
// the one command the program gives for it.
void TestOrbelo::desktopCloseRunsTheExitCommand()
{
    OrbeloFixture f;
    QVERIFY(f.window.close());
    QCOMPARE(f.commandsRun, QStringList({"exit"}));
}

void TestOrbelo::playerSees_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QList<BallEvent>>("events");

    // At a press the flash still carries the previous numbers, in white; the release brings the
    // ball back with the new ones. 98 opens the roll, 97 makes 98 + 97 = 195 and keeps it open,
    // and 12 makes 207 and closes it. 43 then starts afresh instead of adding, and 100 opens a new
    // roll. The small box appears at the press that continues an open roll, still reading 0, and
    // goes at the press that starts a fresh one.
    const QList<BallEvent> worked{
        press(98, {true, "100", White, false, "96", White, false}),
        release({false, "98", Black, false, "0", Grey, true}),
        press(97, {true, "98", White, true, "0", White, true}),
        release({false, "195", Black, true, "97", Grey, true}),
        press(12, {true, "195", White, true, "97", White, false}),
        release({false, "207", Black, true, "12", Grey, false}),
        press(43, {true, "207", White, false, "12", White, false}),
        release({false, "43", Black, false, "0", Grey, false}),
        press(100, {true, "43", White, false, "0", White, false}),
        release({false, "100", Black, false, "0", Grey, true}),
    };
    QTest::newRow("worked roll on the ball") << OnBall << OnBall << worked;
    QTest::newRow("worked roll on the total") << OnTotal << OnTotal << worked;
    // The same events as on the ball: where the button comes up makes no difference, because the
    // release belongs to the control that took the press.
    QTest::newRow("released outside the window") << OnBall << QPoint(400, -50) << worked;
    QTest::newRow("released on a coin") << OnBall << OnS << worked;
    // The highest face in these rows that leaves the roll closed; the next row shows that 96 opens
    // it.
    QTest::newRow("fresh roll of 95") << OnBall << OnBall
                                      << QList<BallEvent>{
                                             press(95, {true, "100", White, false, "96", White, false}),
                                             release({false, "95", Black, false, "0", Grey, false}),
                                         };
    // Here 95 is added, 96 + 95 = 191, but it also ends the roll, so the 1 after it stands alone
    // instead of making 192.
    QTest::newRow("open roll closing at its first continuation")
        << OnBall << OnBall
        << QList<BallEvent>{
               press(96, {true, "100", White, false, "96", White, false}),
               release({false, "96", Black, false, "0", Grey, true}),
               press(95, {true, "96", White, true, "0", White, false}),
               release({false, "191", Black, true, "95", Grey, false}),
               press(1, {true, "191", White, false, "95", White, false}),
               release({false, "1", Black, false, "0", Grey, false}),
           };
}

// Plays the row's events in order on one window and compares the whole ball after each, so a row
// describes a continuous game and its events cannot be reordered.
void TestOrbelo::playerSees()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(QList<BallEvent>, events);
    OrbeloFixture f;
    const Ui::Orbelo &c = f.window.controls();
    for (qsizetype i = 0; i < events.size(); ++i) {
        const BallEvent &event = events[i];
        if (event.kind == BallEvent::Press) {
            // The face has to be queued before the press, since the die is thrown at the press and
            // not at the release.
            f.random.queueFace(event.face);
            QTest::mousePress(&f.window, Qt::LeftButton, {}, pressAt);
        } else {
            QTest::mouseRelease(&f.window, Qt::LeftButton, {}, releaseAt);
        }
        const Seen &seen = event.seen;
        // Gives the index of the failing event to QVERIFY2; without it a failure in a long row
        // would not say which step went wrong.
        const QByteArray where = "after event " + QByteArray::number(i);
        QVERIFY2(c.Destello->isVisible() == seen.flash && c.Bola->isVisible() == !seen.flash, where);
        QCOMPARE(c.Orbelus->text(), seen.total);
        QCOMPARE(c.Orbelus->textColor().rgb() & 0xFFFFFF, seen.totalColour);
        // Asked relative to Bola, because during the flash Bola is hidden and isVisible() would be
        // false for the box whatever its own state.
        QVERIFY2(c.Plus->isVisibleTo(c.Bola) == seen.plusShown, where);
        QCOMPARE(c.Plus->text(), seen.plus);
        QCOMPARE(c.Plus->textColor().rgb() & 0xFFFFFF, seen.plusColour);
        QVERIFY2(c.A->isVisible() == seen.open && c.C->isVisible() == !seen.open, where);
        // The flash carries the ball's numbers.
        QCOMPARE(c.Orbeluss->text(), c.Orbelus->text());
        QCOMPARE(c.Orbeluss->textColor(), c.Orbelus->textColor());
        QCOMPARE(c.Orbeluss->geometry(), c.Orbelus->geometry());
        QCOMPARE(c.Pluss->text(), c.Plus->text());
        QCOMPARE(c.Pluss->textColor(), c.Plus->textColor());
        QCOMPARE(c.Pluss->isVisibleTo(c.Destello), c.Plus->isVisibleTo(c.Bola));
        QVERIFY2(c.Orbeluss->isVisibleTo(c.Destello), where);
        // Any number sits in the middle of the ball.
        QCOMPARE(QRectF(c.Orbelus->geometry()).center().toPoint(), QPoint(93, 87));
    }
    // No queued face is left over, so every press in the row really threw the die.
    QCOMPARE(f.random.unused(), 0u);
}

void TestOrbelo::anyButtonAnywhereRolls_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("right on the ball") << Qt::RightButton << Qt::KeyboardModifiers() << OnBall;
    QTest::newRow("middle on the total") << Qt::MiddleButton << Qt::KeyboardModifiers() << OnTotal;
    QTest::newRow("left with shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << OnBall;
    QTest::newRow("right with ctrl and alt")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << QPoint(200, 100);
}

void TestOrbelo::anyButtonAnywhereRolls()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, at);
    OrbeloFixture f;
    // 97 opens the roll, so the marker at the end proves that the press took effect along with the
    // new total.
    f.random.queueFace(97);
    QTest::mousePress(&f.window, button, modifiers, at);
    QVERIFY(f.window.controls().Destello->isVisible());
    QTest::mouseRelease(&f.window, button, modifiers, at);
    QVERIFY(f.window.controls().Bola->isVisible());
    QCOMPARE(f.window.controls().Orbelus->text(), QStringLiteral("97"));
    QVERIFY(f.window.controls().A->isVisible());
}

void TestOrbelo::doubleClickRollsTwice()
{
    OrbeloFixture f;
    f.random.queueFace(10);
    f.random.queueFace(20);
    // Qt turns the second press of a quick double click into a double-click
    // event alone, with no press before it.
    f.click(OnBall);
    QTest::mouseDClick(&f.window, Qt::LeftButton, {}, OnBall);
    // The double-click event acts as a press and puts up the flash, so it needs a release of its
    // own to bring the ball back.
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, OnBall);
    QCOMPARE(QString::fromStdString(f.random.calls()), QStringLiteral("SNSN"));
    // 10 leaves the roll closed, so the second throw starts a new total of 20 and not 30.
    QCOMPARE(f.window.controls().Orbelus->text(), QStringLiteral("20"));
    QVERIFY(f.window.controls().Bola->isVisible());
}

// While a button is down, a further press goes to the control that took the first, wherever the
// pointer is by then. Begun on the ball, both presses roll; begun elsewhere, neither does, even
// with the second on the ball.
void TestOrbelo::secondButtonGoesToTheFirstControl_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<int>("rolls");

    QTest::newRow("ball, then background") << OnBall << OnBackground << 2;
    QTest::newRow("background, then ball") << OnBackground << OnBall << 0;
    QTest::newRow("closed marker, then ball") << OnMarker << OnBall << 0;
}

void TestOrbelo::secondButtonGoesToTheFirstControl()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(int, rolls);
    OrbeloFixture f;
    f.random.queueFace(10);
    f.random.queueFace(20);
    QTest::mousePress(&f.window, Qt::LeftButton, {}, first);
    // Pressed before the first button is released: that overlap is what the test is about, and two
    // separate clicks would each go to the control under them.
    QTest::mousePress(&f.window, Qt::RightButton, Qt::KeyboardModifiers(), second);
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, second);
    QTest::mouseRelease(&f.window, Qt::RightButton, {}, second);
    // Two faces were queued, so 2 rolls leave 0 and 0 rolls leave 2. The subtraction is made in
    // int and then turned unsigned, so a row must keep its rolls between 0 and 2.
    QCOMPARE(f.random.unused(), std::size_t(2 - rolls));
    QVERIFY(f.window.controls().Bola->isVisible());
}

void TestOrbelo::overflowEndsInTheErrorReport()
{
    OrbeloFixture f;
    QList<int> reported;
    // Takes the place of the default report, which would open a modal box and end the event loop;
    // here the error's number is just collected.
    f.window.dispatch().setErrorReport([&](const RuntimeError &error) { reported.append(error.number()); });
    // Each 100 keeps the roll open and adds to it, so 327 rolls bring the total to exactly 32700.
    // It is the largest multiple of 100 that fits in 16 signed bits.
    while (f.rules.state().Total < 32700)
        f.roll(100);
    // The smallest face that overflows: 32700 + 68 = 32768, one past 32767. With 67 the total
    // would still fit.
    f.random.queueFace(68);
    QTest::mousePress(&f.window, Qt::LeftButton, {}, OnBall);
    QCOMPARE(reported, QList<int>{6});
    // The press stopped at the error: the ball was never swapped for the flash.
    QVERIFY(f.window.controls().Bola->isVisible());
    // The face is stored before the sum is made, so the state keeps the new 68 beside the old
    // total, and the roll is still open.
    QCOMPARE(f.rules.state(), (RollState{32700, 68, RollMode::Open}));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestOrbelo)
#include "tst_orbelo.moc"
