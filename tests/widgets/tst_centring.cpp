// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centring.h"

#include <QTest>

// Where a window of the windows' size lands when centred in an area: the
// available area of the screen that holds it.
class TestCentring : public QObject
{
    Q_OBJECT

private slots:
    void centredIn_data();
    void centredIn();
};

void TestCentring::centredIn_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("even margins") << QRect(0, 0, 1024, 768) << QPoint(362, 284);
    QTest::newRow("odd margins round down") << QRect(0, 0, 1025, 769) << QPoint(362, 284);
    QTest::newRow("work area below a panel") << QRect(0, 30, 1920, 1050) << QPoint(810, 455);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(2410, 412);
    QTest::newRow("screen smaller than the window") << QRect(0, 0, 299, 199) << QPoint(-1, -1);
}

void TestCentring::centredIn()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(::centredIn(area, QSize(300, 200)), topLeft);
}

QTEST_GUILESS_MAIN(TestCentring)
#include "tst_centring.moc"
