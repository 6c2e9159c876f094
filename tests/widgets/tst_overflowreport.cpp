// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orbelofixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// What the player sees of the ball and its numbers.
struct BallSeen
{
    bool flash;
    QString total;
    QString plus;
    bool plusShown;
    QRgb plusColour;
    bool open;

    friend bool operator==(const BallSeen &, const BallSeen &) = default;
};

BallSeen seen(const Ui::Orbelo &c)
{
    return {c.Destello->isVisible(),     c.Orbelus->text(),         c.Plus->text(),
            c.Plus->isVisibleTo(c.Bola), c.Plus->textColor().rgb(), c.A->isVisible()};
}

} // namespace

// Its own program: the report ends the application's event loops for good.
class TestOverflowReport : public QObject
{
    Q_OBJECT

private slots:
    void rollStandsBehindTheReport();
};

// The overflow raised at a press ends in the real report, whose modal box
// takes the mouse from the window while the press is still held. From the
// moment the error is raised nothing of the roll changes: not behind the
// box, not once it is closed. The box speaks Spanish, its button too.
void TestOverflowReport::rollStandsBehindTheReport()
{
    OrbeloFixture f;
    while (f.rules.state().Total < 32700)
        f.roll(100);
    const Ui::Orbelo &c = f.window.controls();
    const BallSeen before = seen(c);
    const RollState raised{32700, 68, RollMode::Open};

    bool boxShown = false;
    QStringList buttons;
    std::optional<BallSeen> behindTheBox;
    std::optional<RollState> rollBehindTheBox;
    // Runs inside the box's own loop, once the box is up.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxShown = true;
        // The box has the focus, so the window heard it lost it.
        if (QTest::qWaitForWindowActive(box))
            QCoreApplication::processEvents();
        behindTheBox = seen(c);
        rollBehindTheBox = f.rules.state();
        const auto boxButtons = box->buttons();
        for (QAbstractButton *button : boxButtons)
            buttons << button->text();
        if (boxButtons.size() == 1)
            QTest::mouseClick(boxButtons.first(), Qt::LeftButton);
        else
            box->done(0);
    });
    f.random.queueFace(68);
    QTest::mousePress(&f.window, Qt::LeftButton, {}, OnBall);

    QVERIFY(boxShown);
    QCOMPARE(buttons, QStringList{QStringLiteral("Aceptar")});
    QVERIFY(behindTheBox == before);
    QCOMPARE(*rollBehindTheBox, raised);
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, OnBall);
    QVERIFY(seen(c) == before);
    QCOMPARE(f.rules.state(), raised);
}

QTEST_MAIN(TestOverflowReport)
#include "tst_overflowreport.moc"
