// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
// Keeps the continued fraction's divisions finite.
constexpr double Tiny = 1e-300;
constexpr int MaxTerms = 1000;

// ln(e^-x x^a / Γ(a)), the factor both expansions share.
double logPrefactor(double a, double x)
{
    return -x + a * std::log(x) - std::lgamma(a);
}

// P(a, x) by its power series, which converges quickly for x < a + 1.
double lowerRegularizedGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < MaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (term < sum * Epsilon)
            return sum * std::exp(logPrefactor(a, x));
    }
    throw std::domain_error("the gamma series did not converge");
}

// Q(a, x) by Legendre's continued fraction, evaluated with the modified Lentz
// method; it converges quickly for x > a + 1, which is where the tail is.
double upperRegularizedGammaFraction(double a, double x)
{
    double b = x + 1.0 - a;
    double c = 1.0 / Tiny;
    double d = 1.0 / b;
    double fraction = d;
    for (int i = 1; i < MaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::abs(d) < Tiny)
            d = Tiny;
        c = b + an / c;
        if (std::abs(c) < Tiny)
            c = Tiny;
        d = 1.0 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1.0) <= 2 * Epsilon)
            return fraction * std::exp(logPrefactor(a, x));
    }
    throw std::domain_error("the gamma continued fraction did not converge");
}

// The point where a monotone predicate turns from false (at low) to true (at
// high); a hundred halvings take any range used here below a double's
// precision.
template<typename Predicate>
double bisect(double low, double high, Predicate holds)
{
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

// The first integer of low..high where a monotone predicate turns true; it is
// false at low and true at high.
template<typename Predicate>
std::int64_t bisectInteger(std::int64_t low, std::int64_t high, Predicate holds)
{
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

double binomialLogTerm(std::int64_t n, double p, std::int64_t k)
{
    const auto nd = static_cast<double>(n);
    const auto kd = static_cast<double>(k);
    return std::lgamma(nd + 1) - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1) + kd * std::log(p)
           + (nd - kd) * std::log1p(-p);
}

} // namespace

double upperRegularizedGamma(double a, double x)
{
    if (x <= 0)
        return 1.0;
    if (x < a + 1)
        return 1.0 - lowerRegularizedGammaSeries(a, x);
    return upperRegularizedGammaFraction(a, x);
}

double chiSquareUpperQuantile(int degreesOfFreedom, double p)
{
    const double a = degreesOfFreedom / 2.0;
    const auto rarerThanP = [&](double x) { return upperRegularizedGamma(a, x / 2) <= p; };
    double high = degreesOfFreedom;
    while (!rarerThanP(high))
        high *= 2;
    return bisect(0.0, high, rarerThanP);
}

double chiSquare(std::span<const std::int64_t> counts, double expected)
{
    double sum = 0;
    for (const std::int64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        sum += deviation * deviation / expected;
    }
    return sum;
}

// Each tail is summed from the side of the mean outwards, where its terms only
// shrink, so the sum can stop once they no longer count; a tail reaching over
// the mean is one minus the other, which is then the small one.
double binomialUpperTail(std::int64_t n, double p, std::int64_t k)
{
    if (k <= 0)
        return 1.0;
    if (k > n)
        return 0.0;
    if (static_cast<double>(k) <= static_cast<double>(n) * p)
        return 1.0 - binomialLowerTail(n, p, k - 1);
    double term = std::exp(binomialLogTerm(n, p, k));
    double sum = term;
    for (std::int64_t j = k; j < n && term > sum * Epsilon; ++j) {
        term *= static_cast<double>(n - j) / static_cast<double>(j + 1) * p / (1 - p);
        sum += term;
    }
    return sum;
}

double binomialLowerTail(std::int64_t n, double p, std::int64_t k)
{
    if (k < 0)
        return 0.0;
    if (k >= n)
        return 1.0;
    if (static_cast<double>(k) >= static_cast<double>(n) * p)
        return 1.0 - binomialUpperTail(n, p, k + 1);
    double term = std::exp(binomialLogTerm(n, p, k));
    double sum = term;
    for (std::int64_t j = k; j > 0 && term > sum * Epsilon; --j) {
        term *= static_cast<double>(j) / static_cast<double>(n - j + 1) * (1 - p) / p;
        sum += term;
    }
    return sum;
}

CountBounds binomialBounds(std::int64_t n, double p, double tail)
{
    // Falling short of low is rare, falling short of low + 1 is not.
    const std::int64_t low =
        bisectInteger(0, n + 1, [&](std::int64_t k) { return binomialLowerTail(n, p, k - 1) > tail; }) - 1;
    // Going past high is rare, going past high - 1 is not.
    const std::int64_t high =
        bisectInteger(-1, n, [&](std::int64_t k) { return binomialUpperTail(n, p, k + 1) <= tail; });
    return {low, high};
}

double normalUpperQuantile(double p)
{
    return bisect(-40.0, 40.0, [&](double z) { return std::erfc(z / std::numbers::sqrt2) / 2 <= p; });
}
