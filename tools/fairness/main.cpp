// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rolls the program's own die, unseeded, and draws docs/fairness.png: the
// faces and the totals against their exact odds.
// Usage: orbelo-fairness OUTPUT.png [ROLLS]

#include "chart.h"
#include "clockseededrandom.h"
#include "tally.h"
#include "verdict.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <exception>

namespace {

// Enough for the totals' chart to reach rolls that open four times.
constexpr std::int64_t DefaultRolls = 10'000'000;

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    bool valid = arguments.size() == 2 || arguments.size() == 3;
    std::int64_t rolls = DefaultRolls;
    if (valid && arguments.size() == 3)
        rolls = arguments.at(2).toLongLong(&valid);
    if (!valid || rolls < 1) {
        std::fprintf(stderr, "usage: orbelo-fairness OUTPUT.png [ROLLS]\n");
        return 2;
    }

    try {
        ClockSeededRandom random;
        const FaceTally faces = rollSingle(random, rolls);
        const TotalTally totals = rollWhole(random, rolls);
        const Verdict verdict = judge(faces, totals);
        const QString made =
            QStringLiteral("Hecho con tools/make-fairness el %1, sin semilla fija: %2 tiradas sueltas y %2 "
                           "tiradas completas de la misma fuente de azar y las mismas reglas que la bola de "
                           "Orbelo (la fuente toma su semilla del sistema y se mezcla con el reloj antes de cada "
                           "tirada). Las líneas son las probabilidades exactas que da la regla, calculadas, no "
                           "simuladas.")
                .arg(QLocale(QLocale::Spanish).toString(QDate::currentDate(), QStringLiteral("d 'de' MMMM 'de' yyyy")),
                     spanishCount(rolls));
        const FairnessChart chart(faces, totals, verdict, made);
        if (!chart.image().save(arguments.at(1), "PNG")) {
            std::fprintf(stderr, "orbelo-fairness: cannot write %s\n", qPrintable(arguments.at(1)));
            return 1;
        }
        std::printf("%s\n", qPrintable(reading(verdict, rolls)));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "orbelo-fairness: %s\n", error.what());
        return 1;
    }
    return 0;
}
