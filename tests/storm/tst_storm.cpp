// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storm.h"

#include <QElapsedTimer>
#include <QTest>

#include <utility>

namespace {

constexpr int StormLength = 200000;

QtMessageHandler testlibHandler = nullptr;

// QTest warns of every mouse event past a window's right or bottom edge; the
// storm's pointer goes there on purpose.
void dropOutsideWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
        return;
    testlibHandler(type, context, message);
}

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void storm_data();
    void storm();
};

void TestStorm::initTestCase()
{
    testlibHandler = qInstallMessageHandler(dropOutsideWarnings);
}

void TestStorm::cleanupTestCase()
{
    qInstallMessageHandler(testlibHandler);
}

// Fixed seeds keep every run alike. ORBELO_STORM_SEED replays one storm, or
// tries a new one; ORBELO_STORM_EVENTS sets its number of mouse events.
void TestStorm::storm_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("length");
    // A replay, or a storm of another length, need not reach every corner.
    QTest::addColumn<bool>("mustReachAll");

    const bool lengthChosen = qEnvironmentVariableIsSet("ORBELO_STORM_EVENTS");
    const int length = lengthChosen ? qEnvironmentVariableIntValue("ORBELO_STORM_EVENTS") : StormLength;
    bool seedChosen = false;
    const quint64 seed = qEnvironmentVariable("ORBELO_STORM_SEED").toULongLong(&seedChosen, 0);
    if (seedChosen) {
        QTest::addRow("seed %llu", seed) << seed << length << false;
        return;
    }
    for (const quint64 fixed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL})
        QTest::addRow("seed %llu", fixed) << fixed << length << !lengthChosen;
}

void TestStorm::storm()
{
    QFETCH(quint64, seed);
    QFETCH(int, length);
    QFETCH(bool, mustReachAll);
    qInfo("storm of %d mouse events from seed %llu (replay: ORBELO_STORM_SEED=%llu)", length, seed, seed);

    QElapsedTimer clock;
    clock.start();
    Storm storm(seed);
    QString fault;
    while (fault.isEmpty() && storm.mouseEvents() < length)
        fault = storm.step();
    if (fault.isEmpty())
        fault = storm.letGo();
    if (!fault.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, event #%2: %3\nthe last events:\n%4")
                             .arg(seed)
                             .arg(storm.events())
                             .arg(fault, storm.trail())));
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    qInfo("%lld events in %.1f s: %.0f a second", storm.events(), seconds,
          static_cast<double>(storm.events()) / seconds);

    const StormReach reach = storm.reach();
    const std::pair<const char *, int> reached[] = {
        {"double clicks delivered", reach.doubleClicks},
        {"presses while another button was held", reach.pressesWhileHeld},
        {"deactivations mid-press", reach.deactivationsMidPress},
        {"minimises by the desktop", reach.minimisesByDesktop},
        {"closes of the help window by the desktop", reach.closesOfHelp},
        {"restores of the minimised main window", reach.restores},
        {"visits to the help window", reach.helpVisits},
        {"rolls that opened", reach.openRolls},
    };
    for (const auto &[what, count] : reached) {
        qInfo("%d %s", count, what);
        if (mustReachAll)
            QVERIFY2(count > 0, what);
    }
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
