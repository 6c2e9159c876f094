// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fairness picture's tool: its exact odds against the rule worked by
// hand, its bands against binomial tails summed independently, and its
// verdict and picture on a die known to be fair and on one known to be
// loaded. The dice here are seeded, so every run judges the same rolls.

#include "band.h"
#include "chart.h"
#include "exactodds.h"
#include "randomsource.h"
#include "splitmix64.h"
#include "statistics.h"
#include "tally.h"
#include "verdict.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A fair die with the program's own grain (2^24 equally likely draws), which
// the clock never reaches.
class SeededSource : public RandomSource
{
public:
    explicit SeededSource(std::uint64_t seed)
        : m_stream(seed)
    {
    }

    void reseedFromClock() override {}
    float next() override { return m_stream.unit(); }

protected:
    SplitMix64 m_stream;
};

// One face twice as likely as each of the others: one draw in 101 lands on
// it outright, the other hundred in 101 are fair, so it comes up 2 times in
// 101 and every other face once in 101.
class LoadedSource final : public SeededSource
{
public:
    LoadedSource(std::uint64_t seed, int face)
        : SeededSource(seed)
        , m_face(face)
    {
    }

    float next() override
    {
        if (m_stream.below(101) == 0)
            return (static_cast<float>(m_face) - 0.5f) / 100.0f;
        return SeededSource::next();
    }

private:
    int m_face;
};

constexpr std::int64_t Rolls = 1'000'000;

struct Judged
{
    FaceTally faces;
    TotalTally totals;
    Verdict verdict;
};

Judged rollAndJudge(RandomSource &random, std::int64_t rolls)
{
    Judged judged{rollSingle(random, rolls), rollWhole(random, rolls), {}};
    judged.verdict = judge(judged.faces, judged.totals);
    return judged;
}

FairnessChart chartOf(const Judged &judged)
{
    return FairnessChart(judged.faces, judged.totals, judged.verdict, QStringLiteral("Hecho por la prueba."));
}

bool close(double value, double expected)
{
    return std::abs(value - expected) <= 1e-12 * std::abs(expected);
}

} // namespace

class TestFairness : public QObject
{
    Q_OBJECT

private slots:
    void exactTotals_data();
    void exactTotals();
    void totalsAddUpToTheRollsMoments();
    void bandHoldsTailsToTheirChance_data();
    void bandHoldsTailsToTheirChance();
    void noCountFitsAChanceOfNone();
    void fairDieStaysInside_data();
    void fairDieStaysInside();
    void faceBandHoldsAFairDie99TimesIn100();
    void loadedFaceFallsOutside_data();
    void loadedFaceFallsOutside();
    void reading_data();
    void reading();
    void spanishCounts_data();
    void spanishCounts();
    void toolWritesThePicture();
};

// Worked by hand from the rule: a roll below 96 stands; 96 to 100 adds
// another whole roll.
void TestFairness::exactTotals_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("chance");
    QTest::newRow("1: a first roll of 1") << 1 << 1e-2;
    QTest::newRow("95: the highest roll that stands") << 95 << 1e-2;
    QTest::newRow("96: no whole roll, since 96 opens") << 96 << 0.0;
    QTest::newRow("97: 96 then 1") << 97 << 1e-4;
    QTest::newRow("100: 96+4, 97+3, 98+2, 99+1") << 100 << 4e-4;
    QTest::newRow("101: 96+5 to 100+1") << 101 << 5e-4;
    QTest::newRow("191: 96+95 to 100+91") << 191 << 5e-4;
    // 98+95, 99+94, 100+93, and 96, 96, 1.
    QTest::newRow("193: three once opened, one twice") << 193 << 3.01e-4;
    // 100+95 once opened; 96+99, 97+98, 98+97 twice.
    QTest::newRow("195: one once opened, six ways twice") << 195 << 1.06e-4;
    // 96+100, 97+99, 98+98, 99+97, where the second opens too: 4+3+2+1
    // ways of 96 to 100 opening twice and closing on the third roll.
    QTest::newRow("196: opened twice, ten ways") << 196 << 1e-5;
}

void TestFairness::exactTotals()
{
    QFETCH(int, total);
    QFETCH(double, chance);
    const std::vector<double> chances = wholeRollChances(LastTotal);
    QVERIFY2(close(chances.at(static_cast<std::size_t>(total)), chance),
             qPrintable(QStringLiteral("%1, not %2").arg(chances.at(static_cast<std::size_t>(total))).arg(chance)));
}

// The whole distribution against its moments from the rule: with D a roll,
// q = 5/100 the chance to open, and T = D, or D + T' when D opens,
//   E[T] = E[D] / (1 - q) = 1010/19, and
//   E[T^2] = (E[D^2] + 2 E[D; D >= 96] E[T]) / (1 - q).
void TestFairness::totalsAddUpToTheRollsMoments()
{
    constexpr int Far = 2000;
    const std::vector<double> chances = wholeRollChances(Far);
    double sum = 0, mean = 0, square = 0;
    for (int total = 1; total <= Far; ++total) {
        sum += chances[total];
        mean += total * chances[total];
        square += double(total) * total * chances[total];
    }
    const double expectedMean = 1010.0 / 19;
    const double expectedSquare = (101.0 * 201 / 6 + 2 * (490.0 / 100) * expectedMean) / (1 - 0.05);
    QVERIFY(std::abs(sum - 1) < 1e-12);
    QVERIFY(std::abs(chances[Far + 1]) < 1e-12);
    QVERIFY2(std::abs(mean - expectedMean) < 1e-9, qPrintable(QString::number(mean, 'g', 15)));
    QVERIFY2(std::abs(square - expectedSquare) < 1e-7, qPrintable(QString::number(square, 'g', 15)));

    // What lies above the last total drawn is what the shorter list misses.
    const std::vector<double> drawn = wholeRollChances(LastTotal);
    double above = 0;
    for (int total = LastTotal + 1; total <= Far; ++total)
        above += chances[total];
    QVERIFY(std::abs(drawn[AboveLastTotal] - above) < 1e-14);
}

void TestFairness::bandHoldsTailsToTheirChance_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("tail");
    QTest::newRow("a face in the picture's rolls") << qint64(10'000'000) << 0.01 << 5e-5;
    QTest::newRow("a face in a million rolls") << qint64(1'000'000) << 0.01 << 5e-5;
    QTest::newRow("a face in ten thousand rolls") << qint64(10'000) << 0.01 << 5e-5;
    QTest::newRow("a common total") << qint64(10'000'000) << 5e-4 << 1e-5;
    QTest::newRow("a total four openings up") << qint64(10'000'000) << 6.25e-8 << 1e-5;
    QTest::newRow("a total rarer than one roll in the lot") << qint64(10'000) << 1e-6 << 1e-5;
    QTest::newRow("a coin, wide tails") << qint64(100) << 0.5 << 0.005;
    QTest::newRow("nearly certain") << qint64(1000) << 0.999 << 1e-4;
}

// The band's defining property, against tails summed by the statistical
// tests' own code: falling below low, or above high, is no likelier than
// tail, and either bound one step further in would break that.
void TestFairness::bandHoldsTailsToTheirChance()
{
    QFETCH(qint64, n);
    QFETCH(double, p);
    QFETCH(double, tail);
    const CountBand band = binomialBand(n, p, tail);
    QVERIFY(band.low <= band.high);
    QVERIFY2(binomialLowerTail(n, p, band.low - 1) <= tail, "falls below low too often");
    QVERIFY2(binomialLowerTail(n, p, band.low) > tail, "low could be higher");
    QVERIFY2(binomialUpperTail(n, p, band.high + 1) <= tail, "goes above high too often");
    QVERIFY2(binomialUpperTail(n, p, band.high) > tail, "high could be lower");
}

void TestFairness::noCountFitsAChanceOfNone()
{
    const CountBand band = binomialBand(10'000'000, 0.0, 1e-5);
    QVERIFY(band.holds(0));
    QVERIFY(!band.holds(1));
}

void TestFairness::fairDieStaysInside_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 2") << quint64(2);
    QTest::newRow("seed 3") << quint64(3);
}

void TestFairness::fairDieStaysInside()
{
    QFETCH(quint64, seed);
    SeededSource fair(seed);
    const Judged judged = rollAndJudge(fair, Rolls);
    QVERIFY2(judged.verdict.fair(), qPrintable(::reading(judged.verdict, Rolls)));
    QCOMPARE(::reading(judged.verdict, Rolls),
             QStringLiteral("En 1\u202F000\u202F000 tiradas, todo cayó donde cae un dado justo: cada cara y cada "
                            "total."));

    const FairnessChart chart = chartOf(judged);
    const QImage image = chart.image();
    for (int face = 1; face <= Faces; ++face) {
        const QPointF point = chart.facePoint(face);
        QVERIFY(point.y() >= chart.faceBandTop() && point.y() <= chart.faceBandBottom());
        QVERIFY(image.pixelColor(point.toPoint()) != FairnessChart::strayColour());
    }
}

// What the picture says of its band: a fair die keeps all 100 faces inside
// at once at least 99 times in 100. A thousand fair runs of 10 000 rolls
// stray about ten times or less; a band of 99 % for each face alone would
// let some face stray in most runs.
void TestFairness::faceBandHoldsAFairDie99TimesIn100()
{
    constexpr int Runs = 1000;
    constexpr std::int64_t RunRolls = 10'000;
    const CountBand band = faceBand(RunRolls);
    int strayed = 0;
    for (int run = 0; run < Runs; ++run) {
        SeededSource fair(1000 + run);
        strayed += !facesOutside(rollSingle(fair, RunRolls), band).empty();
    }
    QVERIFY2(strayed <= 20, qPrintable(QStringLiteral("%1 runs of %2 strayed").arg(strayed).arg(Runs)));
}

void TestFairness::loadedFaceFallsOutside_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("the lowest face") << 1;
    QTest::newRow("a middle face") << 37;
    QTest::newRow("a face that opens") << 97;
    QTest::newRow("the highest face") << 100;
}

void TestFairness::loadedFaceFallsOutside()
{
    QFETCH(int, face);
    LoadedSource loaded(7, face);
    const Judged judged = rollAndJudge(loaded, Rolls);
    QCOMPARE(judged.verdict.facesOutside, std::vector<int>{face});
    QVERIFY(!judged.verdict.fair());
    QVERIFY2(::reading(judged.verdict, Rolls).contains(QStringLiteral(" la cara %1 ").arg(face)),
             qPrintable(::reading(judged.verdict, Rolls)));

    // Drawn in the stray colour, clear above the band.
    const FairnessChart chart = chartOf(judged);
    const QImage image = chart.image();
    const QPointF point = chart.facePoint(face);
    QVERIFY(point.y() + FairnessChart::StrayRadius < chart.faceBandTop());
    QCOMPARE(image.pixelColor(point.toPoint()), FairnessChart::strayColour());
    for (int other = 1; other <= Faces; ++other) {
        if (other != face)
            QVERIFY(chart.facePoint(other).y() >= chart.faceBandTop());
    }
}

void TestFairness::reading_data()
{
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<std::vector<int>>("totals");
    QTest::addColumn<QString>("line");
    const QString fairLine = QStringLiteral("todo cayó donde cae un dado justo: cada cara y cada total.");
    const QString outside = QStringLiteral(" fuera de lo que da un dado justo.");
    QTest::newRow("nothing strays") << std::vector<int>{} << std::vector<int>{} << fairLine;
    QTest::newRow("one face") << std::vector<int>{37} << std::vector<int>{} << "la cara 37 salió" + outside;
    QTest::newRow("two faces") << std::vector<int>{3, 7} << std::vector<int>{} << "las caras 3 y 7 salieron" + outside;
    QTest::newRow("three faces") << std::vector<int>{1, 2, 3} << std::vector<int>{}
                                 << "las caras 1, 2 y 3 salieron" + outside;
    QTest::newRow("many faces are counted")
        << std::vector<int>{1, 2, 3, 4} << std::vector<int>{} << "4 caras salieron" + outside;
    QTest::newRow("one total") << std::vector<int>{} << std::vector<int>{96} << "el total 96 salió" + outside;
    QTest::newRow("a face and a total") << std::vector<int>{5} << std::vector<int>{150}
                                        << "la cara 5 y el total 150 salieron" + outside;
    QTest::newRow("the totals above the last drawn")
        << std::vector<int>{} << std::vector<int>{AboveLastTotal} << "los totales de más de 480 salieron" + outside;
    QTest::newRow("a total and those above the last") << std::vector<int>{} << std::vector<int>{200, AboveLastTotal}
                                                      << "el total 200 y los totales de más de 480 salieron" + outside;
}

void TestFairness::reading()
{
    QFETCH(std::vector<int>, faces);
    QFETCH(std::vector<int>, totals);
    QFETCH(QString, line);
    Verdict verdict;
    verdict.facesOutside = faces;
    verdict.totalsOutside = totals;
    QCOMPARE(::reading(verdict, 1000), "En 1000 tiradas, " + line);
}

void TestFairness::spanishCounts_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << qint64(7) << QStringLiteral("7");
    QTest::newRow("four digits stay whole") << qint64(9999) << QStringLiteral("9999");
    QTest::newRow("five digits are grouped") << qint64(10000) << QStringLiteral("10\u202F000");
    QTest::newRow("seven digits") << qint64(1234567) << QStringLiteral("1\u202F234\u202F567");
    QTest::newRow("eight digits") << qint64(10'000'000) << QStringLiteral("10\u202F000\u202F000");
}

void TestFairness::spanishCounts()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(spanishCount(count), text);
}

// The tool itself, from the program's own die: a picture and one line.
void TestFairness::toolWritesThePicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("fairness.png"));
    QProcess tool;
    tool.start(QStringLiteral(ORBELO_FAIRNESS), {output, QStringLiteral("20000")});
    QVERIFY(tool.waitForFinished(60'000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(QString::fromUtf8(tool.readAllStandardOutput()).startsWith(QStringLiteral("En 20\u202F000 tiradas, ")));
    const QImage picture(output);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), 960);
    QVERIFY(picture.height() > 800);
}

QTEST_MAIN(TestFairness)
#include "tst_fairness.moc"
