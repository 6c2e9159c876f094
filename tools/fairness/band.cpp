// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double logTerm(std::int64_t n, double p, std::int64_t k)
{
    const auto nd = static_cast<double>(n);
    const auto kd = static_cast<double>(k);
    return std::lgamma(nd + 1) - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1) + kd * std::log(p)
           + (nd - kd) * std::log1p(-p);
}

} // namespace

// The terms are walked out from the mode, each from its neighbour, as far as
// twelve standard deviations and a dozen counts more: what lies beyond is
// below 1e-30, far under any tail asked for here. Each tail is then summed
// from its far end inwards, small terms first.
CountBand binomialBand(std::int64_t n, double p, double tail)
{
    if (p <= 0)
        return {0, 0};
    if (p >= 1)
        return {n, n};
    const auto mode = std::min(n, static_cast<std::int64_t>(std::floor((static_cast<double>(n) + 1) * p)));
    const auto reach = static_cast<std::int64_t>(std::ceil(12 * std::sqrt(static_cast<double>(n) * p * (1 - p)))) + 12;
    const std::int64_t first = std::max<std::int64_t>(0, mode - reach);
    const std::int64_t last = std::min(n, mode + reach);

    std::vector<double> terms(static_cast<std::size_t>(last - first + 1));
    const auto at = [&](std::int64_t k) -> double & { return terms[static_cast<std::size_t>(k - first)]; };
    at(mode) = std::exp(logTerm(n, p, mode));
    const double odds = p / (1 - p);
    for (std::int64_t k = mode; k < last; ++k)
        at(k + 1) = at(k) * static_cast<double>(n - k) / static_cast<double>(k + 1) * odds;
    for (std::int64_t k = mode; k > first; --k)
        at(k - 1) = at(k) * static_cast<double>(k) / static_cast<double>(n - k + 1) / odds;

    CountBand band{first, last};
    double below = 0;
    for (std::int64_t k = first; k <= mode; ++k) {
        if (below + at(k) > tail) {
            band.low = k;
            break;
        }
        below += at(k);
    }
    double above = 0;
    for (std::int64_t k = last; k >= mode; --k) {
        if (above + at(k) > tail) {
            band.high = k;
            break;
        }
        above += at(k);
    }
    return band;
}
