// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdict.h"

#include <QStringList>

#include <numeric>
#include <vector>

namespace {

// U+202F, the narrow space that never breaks a number over two lines.
constexpr char16_t GroupSpace = u'\u202F';

// "la cara 7", "las caras 7 y 9", "12 caras": few are named, many counted.
QString named(const std::vector<int> &items, const QString &one, const QString &some, const QString &many)
{
    if (items.size() > 3)
        return many.arg(items.size());
    QStringList names;
    for (const int item : items)
        names << QString::number(item);
    // The list must hold at least one item, as takeLast fails on an empty one; reading checks
    // before it calls. Items 7, 9 and 12 become "7, 9 y 12".
    const QString last = names.takeLast();
    const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" y ") + last;
    return (items.size() == 1 ? one : some).arg(list);
}

} // namespace

std::int64_t wholeRollsAt(const TotalTally &totals, int total)
{
    const auto &counts = totals.counts;
    if (total == AboveLastTotal) {
        // With 481 elements the last index is 480, so nothing lies above LastTotal, and the sum
        // never starts beyond the end.
        return counts.size() <= static_cast<std::size_t>(AboveLastTotal)
                   ? 0
                   : std::accumulate(counts.begin() + AboveLastTotal, counts.end(), std::int64_t{0});
    }
    // The counts stop at the largest total seen; one past their end never came up.
    return static_cast<std::size_t>(total) < counts.size() ? counts[static_cast<std::size_t>(total)] : 0;
}

CountBand faceBand(std::int64_t rolls)
{
    // The 0.01 left by Coverage is split over 100 faces and two sides: 0.00005 for each.
    return binomialBand(rolls, FaceChance, (1 - Coverage) / (2 * Faces));
}

std::vector<int> facesOutside(const FaceTally &faces, const CountBand &band)
{
    std::vector<int> outside;
    for (int face = 1; face <= Faces; ++face) {
        if (!band.holds(faces.counts[static_cast<std::size_t>(face - 1)]))
            outside.push_back(face);
    }
    return outside;
}

Verdict judge(const FaceTally &faces, const TotalTally &totals)
{
    Verdict verdict;
    verdict.faceBand = faceBand(faces.rolls);
    verdict.facesOutside = facesOutside(faces, verdict.faceBand);

    verdict.totalChances = wholeRollChances(LastTotal);
    // Shared by totals 1 to 480 and the count above them, two sides each: 0.01 / 962, about
    // 0.00001.
    const double tail = (1 - Coverage) / (2 * AboveLastTotal);
    // No whole roll totals 0; this entry only keeps each band's index equal to its total.
    verdict.totalBands.push_back({0, 0});
    for (int total = 1; total <= AboveLastTotal; ++total) {
        verdict.totalBands.push_back(binomialBand(totals.rolls, verdict.totalChances[total], tail));
        if (!verdict.totalBands.back().holds(wholeRollsAt(totals, total)))
            verdict.totalsOutside.push_back(total);
    }
    return verdict;
}

QString reading(const Verdict &verdict, std::int64_t rolls)
{
    const QString opening = QStringLiteral("En %1 tiradas, ").arg(spanishCount(rolls));
    if (verdict.fair())
        return opening + QStringLiteral("todo cayó donde cae un dado justo: cada cara y cada total.");
    QStringList strays;
    if (!verdict.facesOutside.empty()) {
        strays << named(verdict.facesOutside, QStringLiteral("la cara %1"), QStringLiteral("las caras %1"),
                        QStringLiteral("%1 caras"));
    }
    std::vector<int> totals = verdict.totalsOutside;
    // AboveLastTotal stands for a whole range, so 481 must not be printed as a total. It leaves
    // this copy and gets its own phrase below.
    const bool aboveLast = std::erase(totals, AboveLastTotal) > 0;
    if (!totals.empty()) {
        strays << named(totals, QStringLiteral("el total %1"), QStringLiteral("los totales %1"),
                        QStringLiteral("%1 totales"));
    }
    if (aboveLast)
        strays << QStringLiteral("los totales de más de %1").arg(LastTotal);
    // The verb is singular for exactly one named face or total. The phrase for totals above the
    // last is plural by itself, so it rules the singular out.
    const bool one = !aboveLast && verdict.facesOutside.size() + verdict.totalsOutside.size() == 1;
    return opening + strays.join(QStringLiteral(" y ")) + (one ? QStringLiteral(" salió") : QStringLiteral(" salieron"))
           + QStringLiteral(" fuera de lo que da un dado justo.");
}

QString spanishCount(std::int64_t count)
{
    QString digits = QString::number(count);
    if (digits.size() < 5)
        return digits;
    // Working from the right keeps the positions still to come valid: 1234567 is split at 4, then
    // at 1, giving 1 234 567. Stopping above 0 avoids a leading space.
    for (auto at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(GroupSpace));
    return digits;
}
