// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// A wrong critical value would not make the dice checks fail; it would make
// them pass whatever the dice do. So the bounds are checked against closed
// forms and published tables first.

namespace {

// Q(n, x) for a whole n: the chance of fewer than n events of a Poisson
// process with mean x.
double poissonBelow(int n, double x)
{
    double term = std::exp(-x);
    double sum = term;
    for (int j = 1; j < n; ++j) {
        term *= x / j;
        sum += term;
    }
    return sum;
}

void expectRelativelyNear(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

} // namespace

TEST(FairCriticalValues, GammaTailMatchesClosedForms)
{
    // Both sides of x = a + 1, where the series hands over to the fraction,
    // and far enough out that the tail is tiny.
    for (const double x : {0.5, 2.0, 10.0, 30.0, 52.0, 90.0}) {
        SCOPED_TRACE(x);
        for (const int a : {1, 3, 50})
            expectRelativelyNear(upperRegularizedGamma(a, x), poissonBelow(a, x), 1e-10);
        expectRelativelyNear(upperRegularizedGamma(0.5, x), std::erfc(std::sqrt(x)), 1e-10);
    }
}

TEST(FairCriticalValues, ChiSquareQuantilesMatchTables)
{
    struct Row
    {
        int degreesOfFreedom;
        double p;
        double quantile;
    };
    // Ten or more digits, computed independently with arbitrary precision.
    const std::array<Row, 8> rows{{
        {1, 0.05, 3.84145882069},
        {10, 0.01, 23.209251159},
        {81, 0.05, 103.009508712},
        {99, 0.05, 123.225221453},
        {1, 1e-7, 28.3739873618},
        {2, 1e-7, 32.2361913019},
        {81, 1e-7, 165.310635781},
        {99, 1e-7, 190.230997118},
    }};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.degreesOfFreedom << " degrees of freedom, p = " << row.p);
        expectRelativelyNear(chiSquareUpperQuantile(row.degreesOfFreedom, row.p), row.quantile, 1e-9);
    }
}

TEST(FairCriticalValues, ChiSquareStatisticSumsScaledSquares)
{
    const std::vector<std::int64_t> counts{10, 20, 30};
    EXPECT_DOUBLE_EQ(chiSquare(counts, 20), (100 + 0 + 100) / 20.0);
}

TEST(FairCriticalValues, BinomialTailsMatchExactSums)
{
    struct Row
    {
        std::int64_t n;
        double p;
        std::int64_t k;
        double atLeastK;
        double atMostK;
    };
    const std::array<Row, 6> rows{{
        {10, 0.5, 9, 11.0 / 1024, 1023.0 / 1024},
        {10, 0.5, 1, 1023.0 / 1024, 11.0 / 1024},
        {10, 0.5, 0, 1, 1.0 / 1024},
        {10, 0.5, 10, 1.0 / 1024, 1},
        {1000, 0.01, 25, 4.20292084483674e-5, 0.999984413349471},
        {1000, 0.01, 2, 0.999520755546421, 0.00267943199379153},
    }};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "n = " << row.n << ", p = " << row.p << ", k = " << row.k);
        expectRelativelyNear(binomialUpperTail(row.n, row.p, row.k), row.atLeastK, 1e-9);
        expectRelativelyNear(binomialLowerTail(row.n, row.p, row.k), row.atMostK, 1e-9);
    }
    EXPECT_EQ(binomialUpperTail(10, 0.5, 11), 0);
    EXPECT_EQ(binomialLowerTail(10, 0.5, -1), 0);
}

TEST(FairCriticalValues, BinomialBoundsAreTheNarrowestAtTheirRate)
{
    struct Row
    {
        std::int64_t n;
        double p;
        CountBounds bounds;
    };
    // Found by summing the exact terms with arbitrary precision: each bound
    // is the last count whose tail beyond it stays under 1e-7.
    const std::array<Row, 2> rows{{
        {1'000'000, 0.01, {9487, 10522}},
        {1'000'000, 0.05, {48871, 51137}},
    }};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "n = " << row.n << ", p = " << row.p);
        const CountBounds bounds = binomialBounds(row.n, row.p, 1e-7);
        EXPECT_EQ(bounds.low, row.bounds.low);
        EXPECT_EQ(bounds.high, row.bounds.high);
    }
}

TEST(FairCriticalValues, NormalQuantilesMatchTables)
{
    const std::array<std::array<double, 2>, 3> rows{{
        {0.025, 1.95996398454},
        {1e-7, 5.19933758219},
        {1e-9, 5.99780701501},
    }};
    for (const auto &[p, z] : rows) {
        SCOPED_TRACE(p);
        expectRelativelyNear(normalUpperQuantile(p), z, 1e-9);
    }
}
