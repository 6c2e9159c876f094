// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenchecks.h"

#include "ayuda.h"
#include "orbelo.h"

#include <utility>

namespace {

constexpr QRgb Black = 0x000000;
constexpr QRgb DarkGrey = 0x404040;

bool shown(const QWidget *control)
{
    return control->isVisibleTo(control->window());
}

// A number counts as shown when it would be seen with its picture.
bool shownOnItsPicture(const QWidget *label)
{
    return label->isVisibleTo(label->parentWidget());
}

QRgb rgb(const CaptionLabel *label)
{
    return label->textColor().rgb() & 0xFFFFFF;
}

// A picture pair at rest: the up picture alone.
QString restingPairFault(std::initializer_list<std::pair<const QWidget *, const QWidget *>> pairs)
{
    for (const auto &[up, down] : pairs) {
        if (!shown(up) || shown(down))
            return QStringLiteral("at rest %1 is %2 and %3 is %4")
                .arg(up->objectName(), shown(up) ? QLatin1String("shown") : QLatin1String("hidden"), down->objectName(),
                     shown(down) ? QLatin1String("shown") : QLatin1String("hidden"));
    }
    return {};
}

// The flash carries the ball's numbers at every moment.
QString twinFault(const CaptionLabel *onBall, const CaptionLabel *onFlash)
{
    if (onFlash->text() != onBall->text() || onFlash->textColor() != onBall->textColor()
        || onFlash->geometry() != onBall->geometry() || shownOnItsPicture(onFlash) != shownOnItsPicture(onBall))
        return QStringLiteral("%1 (\"%2\", #%3) differs from %4 (\"%5\", #%6)")
            .arg(onFlash->objectName(), onFlash->text())
            .arg(rgb(onFlash), 6, 16, QLatin1Char('0'))
            .arg(onBall->objectName(), onBall->text())
            .arg(rgb(onBall), 6, 16, QLatin1Char('0'));
    return {};
}

QString captionFault(const CaptionLabel *label, int value, QRgb colour)
{
    if (label->text() != QString::number(value) || rgb(label) != colour)
        return QStringLiteral("at rest %1 shows \"%2\" in #%3, not %4 in #%5")
            .arg(label->objectName(), label->text())
            .arg(rgb(label), 6, 16, QLatin1Char('0'))
            .arg(value)
            .arg(colour, 6, 16, QLatin1Char('0'));
    return {};
}

QString restingBallFault(const Ui::Orbelo &c, const RollState &roll)
{
    // Before the first roll the ball shows the form's own numbers.
    if (roll.Total == 0)
        return {};
    if (QString fault = captionFault(c.Orbelus, roll.Total, Black); !fault.isEmpty())
        return fault;
    if (QString fault = captionFault(c.Plus, roll.Extra, DarkGrey); !fault.isEmpty())
        return fault;
    if (shownOnItsPicture(c.Plus) != (roll.Extra != 0))
        return QStringLiteral("at rest the small number is %1 with Extra %2")
            .arg(shownOnItsPicture(c.Plus) ? QLatin1String("shown") : QLatin1String("hidden"))
            .arg(roll.Extra);
    return {};
}

} // namespace

QString mainWindowFault(Orbelo &window, const RollState &roll, bool atRest)
{
    const Ui::Orbelo &c = window.controls();
    if (shown(c.A) != (roll.Mode == RollMode::Open))
        return QStringLiteral("the open marker is %1 for %2")
            .arg(shown(c.A) ? QLatin1String("shown") : QLatin1String("hidden"))
            .arg(roll.Mode == RollMode::Open ? QLatin1String("an open roll") : QLatin1String("a closed roll"));
    if (QString fault = twinFault(c.Orbelus, c.Orbeluss); !fault.isEmpty())
        return fault;
    if (QString fault = twinFault(c.Plus, c.Pluss); !fault.isEmpty())
        return fault;
    if (!atRest)
        return {};
    if (shown(c.A) == shown(c.C))
        return QStringLiteral("at rest the markers C and A are both %1")
            .arg(shown(c.A) ? QLatin1String("shown") : QLatin1String("hidden"));
    if (QString fault = restingPairFault({{c.S, c.SH}, {c.F, c.FH}, {c.M, c.MH}, {c.Bola, c.Destello}});
        !fault.isEmpty())
        return fault;
    return restingBallFault(c, roll);
}

QString helpWindowFault(Ayuda &window, bool atRest)
{
    const Ui::Ayuda &c = window.controls();
    return atRest ? restingPairFault({{c.V, c.VH}}) : QString();
}
