// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// The program's own look: parchment, dark brown ink, the ball's steel and
// the flash's pale blue-grey.
const QColor Parchment(0xec, 0xdf, 0xc2);
const QColor ParchmentEdge(0xd9, 0xc4, 0x98);
const QColor Sheet(0xf7, 0xf0, 0xde);
const QColor Ink(0x3b, 0x2a, 0x1a);
const QColor SoftInk(0x6e, 0x58, 0x40);
const QColor Rule(0xe2, 0xd5, 0xb6);
const QColor Frame(0x9a, 0x80, 0x5c);
const QColor Exact(0x7a, 0x4a, 0x1e);
const QColor Band(0xc3, 0xcf, 0xda);
const QColor Steel(0x3c, 0x4a, 0x58);
const QColor Stem(0x9d, 0xab, 0xb8);
const QColor Good(0x3d, 0x6b, 0x2c);
const QColor Bad(0xb0, 0x2a, 0x1c);

constexpr int Width = 960;
constexpr double Margin = 40;
// Room left of the charts for the chances' labels.
constexpr double Gutter = 178;
constexpr double FacesHeight = 210;
constexpr double TotalsHeight = 290;
constexpr double FaceRadius = 3.4;
constexpr double TotalRadius = 1.9;
constexpr int TotalTick = 50;

// The face a font is read from, by its file, so no font matching can swap it.
QString faceFrom(const QString &file, const char *package)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        throw std::runtime_error("cannot read " + file.toStdString() + ": install " + package);
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

QFont font(const QString &family, double pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A share as Spanish writes a percentage: "1,005 %", "1 %".
QString percent(double share, int decimals)
{
    QString text = QString::number(share * 100, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    text.replace(u'.', u',');
    return text + QStringLiteral("\u00A0%");
}

// "1 de cada 10 000", "1 de cada 10 millones": one in ten to the power of
// minus level.
QString oneIn(int level)
{
    const auto times = std::llround(std::pow(10.0, -level));
    constexpr long long Million = 1'000'000;
    if (times < Million)
        return QStringLiteral("1 de cada %1").arg(spanishCount(times));
    if (times == Million)
        return QStringLiteral("1 de cada millón");
    return QStringLiteral("1 de cada %1 millones").arg(spanishCount(times / Million));
}

// 1, 2 or 5 times a power of ten, the first at least rough.
double niceStep(double rough)
{
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

void drawDot(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void drawSheet(QPainter &painter, const QRectF &plot)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Sheet);
    painter.drawRect(plot);
}

void drawFrame(QPainter &painter, const QRectF &plot)
{
    painter.setPen(QPen(Frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void drawText(QPainter &painter, const QRectF &box, const QFont &font, const QColor &colour, const QString &text,
              int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace

QColor FairnessChart::strayColour()
{
    return Bad;
}

FairnessChart::FairnessChart(const FaceTally &faces, const TotalTally &totals, const Verdict &verdict,
                             const QString &made)
    : m_faces(faces)
    , m_totals(totals)
    , m_verdict(verdict)
    , m_made(made)
{
    static const QString Berenika = faceFrom(
        QStringLiteral("/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf"), "fonts-klaudia-berenika");
    static const QString Sans =
        faceFrom(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), "fonts-dejavu-core");
    // The verdict's bold, which the same family then finds.
    faceFrom(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), "fonts-dejavu-core");
    m_titleFont = font(Berenika, 44, true);
    m_headingFont = font(Berenika, 27, true);
    m_readingFont = font(Sans, 19, true);
    m_bodyFont = font(Sans, 15);
    m_labelFont = font(Sans, 14);
    m_smallFont = font(Sans, 13);

    const double inner = Width - 2 * Margin;
    double y = 26;
    m_title = QRectF(Margin, y, inner, QFontMetricsF(m_titleFont).height());
    y = m_title.bottom() + 6;
    m_readingText = reading(m_verdict, m_faces.rolls);
    m_reading = textBox(m_readingFont, y, m_readingText);
    y = m_reading.bottom() + 12;
    m_legend = QRectF(Margin, y, inner, QFontMetricsF(m_labelFont).height() + 4);
    y = m_legend.bottom() + 22;

    m_facesHeading = QRectF(Margin, y, inner, QFontMetricsF(m_headingFont).height());
    y = m_facesHeading.bottom() + 2;
    m_facesExplanation = QStringLiteral("Qué parte de las %1 tiradas sueltas sacó cada cara. La línea es el 1\u00A0% "
                                        "exacto de un dado justo; la banda, lo que se aparta un dado justo por "
                                        "azar: deja dentro las 100 caras a la vez al menos %2 veces de cada 100.")
                             .arg(spanishCount(m_faces.rolls))
                             .arg(std::lround(Coverage * 100));
    m_facesText = textBox(m_bodyFont, y, m_facesExplanation);
    y = m_facesText.bottom() + 14;
    m_facesPlot = QRectF(Margin + Gutter, y, inner - Gutter, FacesHeight);
    y = m_facesPlot.bottom() + 64;

    m_totalsHeading = QRectF(Margin, y, inner, QFontMetricsF(m_headingFont).height());
    y = m_totalsHeading.bottom() + 2;
    m_totalsExplanation =
        QStringLiteral("Cuántas de %1 tiradas completas dieron cada total. Un 96 o más abre la tirada y cada tirada "
                       "sumada de 96 o más la deja abierta, así que los totales altos son raros: cada raya de la "
                       "escala es diez veces menos. La banda deja dentro todos los totales a la vez al menos %2 "
                       "veces de cada 100.")
            .arg(spanishCount(m_totals.rolls))
            .arg(std::lround(Coverage * 100));
    m_totalsText = textBox(m_bodyFont, y, m_totalsExplanation);
    y = m_totalsText.bottom() + 14;
    m_totalsPlot = QRectF(Margin + Gutter, y, inner - Gutter, TotalsHeight);
    y = m_totalsPlot.bottom() + 62;

    m_footer = textBox(m_smallFont, y, m_made);
    m_height = static_cast<int>(std::ceil(m_footer.bottom() + 24));

    // The faces' chart centres on the exact 1 % and reaches past the band
    // and every count, however far one strays.
    const auto rolls = static_cast<double>(std::max<std::int64_t>(m_faces.rolls, 1));
    double reach = std::max(FaceChance - m_verdict.faceBand.low / rolls, m_verdict.faceBand.high / rolls - FaceChance);
    for (const std::int64_t count : m_faces.counts)
        reach = std::max(reach, std::abs(count / rolls - FaceChance));
    reach = std::max(reach * 1.25, 1e-6);
    m_shareLow = FaceChance - reach;
    m_shareHigh = FaceChance + reach;

    // The totals' chart reaches from above the commonest chance, with room
    // for its label, down below both the rarest exact chance drawn and a
    // single roll.
    double rarest = 1.0 / std::max<std::int64_t>(m_totals.rolls, 1);
    for (int total = 1; total <= LastTotal; ++total) {
        if (m_verdict.totalChances[total] > 0)
            rarest = std::min(rarest, m_verdict.totalChances[total]);
    }
    m_logHigh = std::log10(5 * FaceChance);
    m_logLow = std::floor(std::log10(rarest) * 2 - 0.6) / 2;
}

QRectF FairnessChart::textBox(const QFont &font, double top, const QString &text) const
{
    const QRectF room(Margin, top, Width - 2 * Margin, 2000);
    const QRectF used = QFontMetricsF(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return QRectF(Margin, top, Width - 2 * Margin, used.height());
}

double FairnessChart::faceY(double share) const
{
    return m_facesPlot.bottom() - (share - m_shareLow) / (m_shareHigh - m_shareLow) * m_facesPlot.height();
}

QPointF FairnessChart::facePoint(int face) const
{
    const double share = static_cast<double>(m_faces.counts.at(static_cast<std::size_t>(face - 1)))
                         / std::max<std::int64_t>(m_faces.rolls, 1);
    return {m_facesPlot.left() + (face - 0.5) / Faces * m_facesPlot.width(), faceY(share)};
}

double FairnessChart::faceBandTop() const
{
    return faceY(static_cast<double>(m_verdict.faceBand.high) / std::max<std::int64_t>(m_faces.rolls, 1));
}

double FairnessChart::faceBandBottom() const
{
    return faceY(static_cast<double>(m_verdict.faceBand.low) / std::max<std::int64_t>(m_faces.rolls, 1));
}

double FairnessChart::totalX(double total) const
{
    return m_totalsPlot.left() + (total - 0.5) / LastTotal * m_totalsPlot.width();
}

// Chances too small for the chart, none at all included, lie on its floor.
double FairnessChart::totalY(double chance) const
{
    const double level = chance > 0 ? std::clamp(std::log10(chance), m_logLow, m_logHigh) : m_logLow;
    return m_totalsPlot.bottom() - (level - m_logLow) / (m_logHigh - m_logLow) * m_totalsPlot.height();
}

QImage FairnessChart::image() const
{
    QImage image(Width, m_height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QRadialGradient parchment(QPointF(Width / 2.0, m_height / 2.0), std::hypot(Width, m_height) / 2);
    parchment.setColorAt(0.55, Parchment);
    parchment.setColorAt(1.0, ParchmentEdge);
    painter.fillRect(image.rect(), parchment);

    drawText(painter, m_title, m_titleFont, Ink, QStringLiteral("¿Está trucado el dado?"));
    drawText(painter, m_reading, m_readingFont, m_verdict.fair() ? Good : Bad, m_readingText);
    drawLegend(painter);

    drawText(painter, m_facesHeading, m_headingFont, Ink, QStringLiteral("Las cien caras"));
    drawText(painter, m_facesText, m_bodyFont, Ink, m_facesExplanation);
    drawFaces(painter);

    drawText(painter, m_totalsHeading, m_headingFont, Ink, QStringLiteral("Tiradas completas, abiertas incluidas"));
    drawText(painter, m_totalsText, m_bodyFont, Ink, m_totalsExplanation);
    drawTotals(painter);

    drawText(painter, m_footer, m_smallFont, SoftInk, m_made);
    return image;
}

void FairnessChart::drawLegend(QPainter &painter) const
{
    const QFontMetricsF metrics(m_labelFont);
    const double middle = m_legend.center().y();
    double x = m_legend.left();
    const auto label = [&](const QString &text) {
        drawText(painter, QRectF(x, m_legend.top(), metrics.horizontalAdvance(text) + 2, m_legend.height()),
                 m_labelFont, Ink, text, Qt::AlignLeft | Qt::AlignVCenter);
        x += metrics.horizontalAdvance(text) + 26;
    };

    drawDot(painter, QPointF(x + 5, middle), FaceRadius, Steel);
    x += 16;
    label(QStringLiteral("lo que salió"));

    painter.setPen(QPen(Exact, 2.5));
    painter.drawLine(QPointF(x, middle), QPointF(x + 24, middle));
    x += 32;
    label(QStringLiteral("la probabilidad exacta"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Band);
    painter.drawRect(QRectF(x, middle - 7, 24, 14));
    x += 32;
    label(QStringLiteral("la banda de un dado justo"));

    drawDot(painter, QPointF(x + 6, middle), StrayRadius, Bad);
    x += 18;
    label(QStringLiteral("fuera de la banda"));
}

void FairnessChart::drawFaces(QPainter &painter) const
{
    const QRectF &plot = m_facesPlot;
    drawSheet(painter, plot);

    const double step = niceStep((m_shareHigh - m_shareLow) / 5);
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step * 100) - 1e-9)));
    for (double tick = std::ceil(m_shareLow / step) * step; tick <= m_shareHigh; tick += step) {
        const double y = faceY(tick);
        painter.setPen(QPen(Rule, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        drawText(painter, QRectF(Margin, y - 10, Gutter - 10, 20), m_labelFont, Ink, percent(tick, decimals),
                 Qt::AlignRight | Qt::AlignVCenter);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(Band);
    painter.drawRect(QRectF(QPointF(plot.left(), faceBandTop()), QPointF(plot.right(), faceBandBottom())));

    const double exact = faceY(FaceChance);
    painter.setPen(QPen(Exact, 2.5));
    painter.drawLine(QPointF(plot.left(), exact), QPointF(plot.right(), exact));

    const auto &strays = m_verdict.facesOutside;
    for (int face = 1; face <= Faces; ++face) {
        const QPointF point = facePoint(face);
        painter.setPen(QPen(Stem, 1.2));
        painter.drawLine(QPointF(point.x(), exact), point);
    }
    for (int face = 1; face <= Faces; ++face) {
        const QPointF point = facePoint(face);
        const bool stray = std::find(strays.begin(), strays.end(), face) != strays.end();
        drawDot(painter, point, stray ? StrayRadius : FaceRadius, stray ? Bad : Steel);
        if (stray && strays.size() <= 3) {
            const bool high = point.y() < exact;
            drawText(painter, QRectF(point.x() - 60, high ? point.y() - 28 : point.y() + 8, 120, 20), m_labelFont, Bad,
                     QStringLiteral("cara %1").arg(face), Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    drawFrame(painter, plot);

    for (const int face : {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}) {
        const double x = facePoint(face).x();
        painter.setPen(QPen(Frame, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 5));
        drawText(painter, QRectF(x - 30, plot.bottom() + 6, 60, 20), m_labelFont, Ink, QString::number(face),
                 Qt::AlignHCenter | Qt::AlignTop);
    }
    drawText(painter, QRectF(plot.left(), plot.bottom() + 26, plot.width(), 20), m_labelFont, SoftInk,
             QStringLiteral("cara del dado"), Qt::AlignHCenter | Qt::AlignTop);
}

void FairnessChart::drawTotals(QPainter &painter) const
{
    const QRectF &plot = m_totalsPlot;
    drawSheet(painter, plot);
    const auto rolls = static_cast<double>(std::max<std::int64_t>(m_totals.rolls, 1));

    for (int level = static_cast<int>(std::ceil(m_logLow)); level <= m_logHigh; ++level) {
        const double y = totalY(std::pow(10.0, level));
        painter.setPen(QPen(Rule, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        drawText(painter, QRectF(Margin, y - 10, Gutter - 10, 20), m_labelFont, Ink, oneIn(level),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int total = TotalTick; total <= LastTotal; total += TotalTick) {
        const double x = totalX(total);
        painter.setPen(QPen(Rule, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    // The band and the exact chances as steps, each total one step wide.
    QPolygonF band;
    QPolygonF lower;
    QPainterPath exact;
    for (int total = 1; total <= LastTotal; ++total) {
        const double left = totalX(total - 0.5), right = totalX(total + 0.5);
        const CountBand &counts = m_verdict.totalBands[total];
        band << QPointF(left, totalY(counts.high / rolls)) << QPointF(right, totalY(counts.high / rolls));
        lower << QPointF(left, totalY(counts.low / rolls)) << QPointF(right, totalY(counts.low / rolls));
        const double y = totalY(m_verdict.totalChances[total]);
        if (total == 1)
            exact.moveTo(left, y);
        else
            exact.lineTo(left, y);
        exact.lineTo(right, y);
    }
    std::reverse(lower.begin(), lower.end());
    band << lower;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Band);
    painter.drawPolygon(band);
    painter.setPen(QPen(Exact, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(exact);

    const auto &strays = m_verdict.totalsOutside;
    for (int total = 1; total <= LastTotal; ++total) {
        const std::int64_t count = wholeRollsAt(m_totals, total);
        if (count == 0)
            continue;
        const bool stray = std::find(strays.begin(), strays.end(), total) != strays.end();
        drawDot(painter, QPointF(totalX(total), totalY(count / rolls)), stray ? StrayRadius : TotalRadius,
                stray ? Bad : Steel);
    }

    // Each step down is one more opening: about twenty times rarer.
    struct Stretch
    {
        int first, last;
        const char *name;
    };
    constexpr std::array<Stretch, 5> stretches{{{1, 95, "sin abrirse"},
                                                {97, 195, "abierta una vez"},
                                                {196, 292, "dos veces"},
                                                {293, 389, "tres veces"},
                                                {390, LastTotal, "cuatro veces"}}};
    const QFontMetricsF metrics(m_labelFont);
    for (const Stretch &stretch : stretches) {
        const double chance = *std::max_element(m_verdict.totalChances.begin() + stretch.first,
                                                m_verdict.totalChances.begin() + stretch.last + 1);
        const double y = totalY(chance) - 8 - metrics.height();
        const double middle = (totalX(stretch.first) + totalX(stretch.last)) / 2;
        drawText(painter, QRectF(middle - 90, y, 180, metrics.height()), m_labelFont, SoftInk,
                 QString::fromUtf8(stretch.name), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // The one total no roll can make: a 96 opens and takes another roll.
    drawText(painter, QRectF(totalX(Opens) + 8, plot.bottom() - 8 - metrics.height(), 300, metrics.height()),
             m_labelFont, SoftInk, QStringLiteral("ningún total de 96: el 96 abre"), Qt::AlignLeft | Qt::AlignVCenter);
    drawFrame(painter, plot);

    for (int total = TotalTick; total <= LastTotal; total += TotalTick) {
        const double x = totalX(total);
        painter.setPen(QPen(Frame, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 5));
        drawText(painter, QRectF(x - 30, plot.bottom() + 6, 60, 20), m_labelFont, Ink, QString::number(total),
                 Qt::AlignHCenter | Qt::AlignTop);
    }
    drawText(painter, QRectF(plot.left(), plot.bottom() + 26, plot.width(), 20), m_labelFont, SoftInk,
             QStringLiteral("total de la tirada completa"), Qt::AlignHCenter | Qt::AlignTop);
}
