// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

// Every check of the dice can fail by bad luck alone. Each bound is set so
// that a fair die crosses it less often than this; the fewer than ten bounds
// of a run together then raise a false alarm less than once in a million
// runs, so a failure means a fault, never a flake.
inline constexpr double FalseAlarm = 1e-7;

// Q(a, x) = Γ(a, x) / Γ(a), the regularized upper incomplete gamma function,
// accurate to a few ulps in relative terms even far out in the tail, where
// 1 - P(a, x) would have cancelled to nothing.
double upperRegularizedGamma(double a, double x);

// The x a chi-square variable with the given degrees of freedom exceeds with
// probability p: the root of Q(k/2, x/2) = p.
double chiSquareUpperQuantile(int degreesOfFreedom, double p);

// Pearson's statistic of observed counts against one expected count per cell.
double chiSquare(std::span<const std::int64_t> counts, double expected);

// P(X >= k) and P(X <= k) for X ~ Binomial(n, p), summed term by term from
// k outwards, so the smaller tail keeps its full relative precision.
double binomialUpperTail(std::int64_t n, double p, std::int64_t k);
double binomialLowerTail(std::int64_t n, double p, std::int64_t k);

// The narrowest low..high such that a Binomial(n, p) count falls below low,
// and above high, each with probability at most tail.
struct CountBounds
{
    std::int64_t low;
    std::int64_t high;
};
CountBounds binomialBounds(std::int64_t n, double p, double tail);

// The z a standard normal variable exceeds with probability p.
double normalUpperQuantile(double p);
