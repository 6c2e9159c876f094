// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player sees of the pictures, measured on the pictures the program
// carries and on the windows its forms lay out, at 1x and 2x: each picture
// lies where its control stands, the metal is lit without a visible step,
// the totals stay on the metal, and the numbers keep their contrast on the
// ball and on the flash.

#include "ayuda.h"
#include "captionlabel.h"
#include "layout.h"
#include "orbelo.h"
#include "rollrules.h"
#include "scriptedrandom.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int grey(QRgb colour)
{
    return qGray(colour);
}

// The largest difference of one colour channel between two colours.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A picture as the program loads it at a scale.
QImage loadPicture(const QString &name, int scale)
{
    const QString path = scale == 1 ? QStringLiteral(":/%1.jpg").arg(name) : QStringLiteral(":/%1@2x.jpg").arg(name);
    QImage image(path);
    if (image.isNull())
        qFatal("cannot read %s", qPrintable(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

// A picture of the ball as the program loads it, with its scale.
struct BallPicture
{
    QImage image;
    int scale;

    // Logical position of a pixel's centre, relative to the ball's centre,
    // the middle of its picture.
    QPointF fromCentre(int x, int y) const
    {
        return QPointF(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0) / scale;
    }
    double radiusAt(int x, int y) const
    {
        const QPointF p = fromCentre(x, y);
        return std::hypot(p.x(), p.y());
    }
};

BallPicture loadBall(const QString &name, int scale)
{
    return {loadPicture(name, scale), scale};
}

// The mean grey level of the pixels of a rectangle.
double meanGrey(const QImage &image, const QRect &pixels)
{
    double total = 0.0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            total += grey(image.pixel(x, y));
    return total / double(pixels.width() * pixels.height());
}

// The share of the pixels of a picture's edge, where it meets the
// background, that lie within a few levels of the background's at a place:
// a picture drawn over exactly that piece of the background continues it
// with no seam. Which edges meet the background is told by where the
// picture stands (those on the window's own edge meet nothing); the pixels
// the place pushes off the background are left out.
double seamMatch(const QImage &picture, const QImage &background, QPoint stands, QPoint at, int width)
{
    const bool left = stands.x() > 0, top = stands.y() > 0;
    const bool right = stands.x() + picture.width() < background.width();
    const bool bottom = stands.y() + picture.height() < background.height();
    int edge = 0, matching = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool onSeam = (left && x < width) || (top && y < width) || (right && x >= picture.width() - width)
                                || (bottom && y >= picture.height() - width);
            if (!onSeam || !background.rect().contains(at + QPoint(x, y)))
                continue;
            ++edge;
            matching += channelDifference(picture.pixel(x, y), background.pixel(at + QPoint(x, y))) <= 8 ? 1 : 0;
        }
    }
    return edge > 0 ? double(matching) / edge : 0.0;
}

struct Step
{
    int size = 0;
    QPoint at;
};

// The largest difference of grey level between two side-by-side pixels that
// both lie where `inside` holds.
Step largestStep(const QImage &image, const std::function<int(int, int)> &levelAt,
                 const std::function<bool(int, int)> &inside)
{
    Step largest;
    const auto consider = [&](int step, int x, int y) {
        if (step > largest.size)
            largest = {step, QPoint(x, y)};
    };
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            if (!inside(x, y))
                continue;
            const int here = levelAt(x, y);
            if (inside(x + 1, y))
                consider(std::abs(levelAt(x + 1, y) - here), x, y);
            if (inside(x, y + 1))
                consider(std::abs(levelAt(x, y + 1) - here), x, y);
        }
    }
    return largest;
}

// The share of a rectangle's pixels against which a colour reaches a
// contrast ratio.
double shareReaching(const QImage &image, const QRect &pixels, QRgb text, double ratio)
{
    int reaching = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            reaching += contrast(image.pixel(x, y), text) >= ratio ? 1 : 0;
    return double(reaching) / double(pixels.width() * pixels.height());
}

struct Ink
{
    QPoint at; // device pixel in the ball picture
    double coverage;
};

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void metalIsLitSmoothly_data();
    void metalIsLitSmoothly();

    void totalsLieOnTheMetal_data();
    void totalsLieOnTheMetal();

    void numbersReadOnTheBall_data();
    void numbersReadOnTheBall();

    void whiteReadsOnTheFlash_data();
    void whiteReadsOnTheFlash();

    void picturesLieOnTheirControls_data();
    void picturesLieOnTheirControls();
    void flashDarkensUnderTheNumbers_data();
    void flashDarkensUnderTheNumbers();

    void windowOffersEveryIconSize();
    void iconsShowOnDarkPanels_data();
    void iconsShowOnDarkPanels();

private:
    CaptionLabel *label(const char *name) const;
    QStringList widestTotals() const;
    static QStringList everyTotal();
    std::vector<Ink> inkOf(CaptionLabel *label, const QString &text, int scale) const;

    QWidget *control(const QString &window, const QString &name) const;
    // A number's place as the form gives it, before the window fits its box
    // to the number shown.
    QRect formPlace(const QString &name) const;

    ScriptedRandom m_random;
    RollRules m_rules{m_random};
    Orbelo *m_window = nullptr;
    Ayuda *m_help = nullptr;
    // The main window's form alone, as uic lays it out.
    SkinnedWindow m_formOnly;
    Ui::Orbelo m_form;
};

void TestSkin::initTestCase()
{
    m_window = new Orbelo(m_rules, MainCommands{.exit = [] {}, .minimise = [] {}, .help = [] {}});
    m_help = new Ayuda([] {});
    m_form.setupUi(&m_formOnly);
    // The face the window picked for its numbers is really there, not a
    // generic stand-in that fontconfig happened to find.
    const QFont face = label("Orbelus")->font();
    QVERIFY2(QFontDatabase::hasFamily(face.family()),
             qPrintable(QStringLiteral("the numbers' face %1 is not installed").arg(face.family())));
    QCOMPARE(QFontInfo(face).family(), face.family());
}

CaptionLabel *TestSkin::label(const char *name) const
{
    auto *found = m_window->findChild<CaptionLabel *>(QLatin1String(name));
    if (!found)
        qFatal("the form has no label %s", name);
    return found;
}

QWidget *TestSkin::control(const QString &window, const QString &name) const
{
    QWidget *top = window == QLatin1String("orbelo") ? static_cast<QWidget *>(m_window) : m_help;
    auto *found = top->findChild<QWidget *>(name);
    if (!found)
        qFatal("the window %s has no control %s", qPrintable(window), qPrintable(name));
    return found;
}

QRect TestSkin::formPlace(const QString &name) const
{
    auto *found = m_formOnly.findChild<QWidget *>(name);
    if (!found)
        qFatal("the form has no control %s", qPrintable(name));
    return found->geometry();
}

// "100", the total shown at start; "888", wide in most faces; and the
// widest of all three-digit totals in the face the window uses.
QStringList TestSkin::widestTotals() const
{
    const QFontMetricsF metrics(label("Orbelus")->font());
    QString widest;
    for (int total = 100; total <= 999; ++total) {
        const QString text = QString::number(total);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    QStringList totals{QStringLiteral("100"), QStringLiteral("188"), QStringLiteral("200"), QStringLiteral("888")};
    if (!totals.contains(widest))
        totals << widest;
    return totals;
}

QStringList TestSkin::everyTotal()
{
    QStringList totals;
    for (int total = 1; total <= 999; ++total)
        totals << QString::number(total);
    return totals;
}

// Where the label, showing a text as the program shows it, lays its glyphs on
// the ball picture at a scale, and how much of each pixel they cover.
std::vector<Ink> TestSkin::inkOf(CaptionLabel *label, const QString &text, int scale) const
{
    const QString before = label->text();
    label->setCaption(text);
    const QRect place = label->geometry();
    QImage image(label->parentWidget()->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    label->render(&image, place.topLeft(), QRegion(), QWidget::DrawChildren);
    label->setCaption(before);

    std::vector<Ink> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int alpha = qAlpha(image.pixel(x, y)); alpha > 0)
                ink.push_back({QPoint(x, y), alpha / 255.0});
    return ink;
}

// Away from the rim, where the sphere turns sharply from the eye, and from
// the highlight, no two neighbouring pixels of the metal differ by more than
// on a smooth matte sphere lit across the whole grey range: a visible step
// (the edge of a band) would.
void TestSkin::metalIsLitSmoothly_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("scale");
    for (const char *picture : {"bola", "destello"})
        for (int scale : {1, 2})
            QTest::addRow("%s %dx", picture, scale) << QString::fromLatin1(picture) << scale;
}

void TestSkin::metalIsLitSmoothly()
{
    QFETCH(QString, picture);
    QFETCH(int, scale);
    const BallPicture ball = loadBall(picture, scale);
    const double metal = 0.85 * BallRadius;

    // The skin's one lamp, up and to the left of the player; a viewer looking
    // straight at the picture sees its highlight where the halfway vector
    // between the two meets the sphere.
    const double lampLength = std::hypot(-0.62, -0.72, 0.9);
    const double lamp[3] = {-0.62 / lampLength, -0.72 / lampLength, 0.9 / lampLength};
    const double halfwayLength = std::hypot(lamp[0], lamp[1], lamp[2] + 1.0);
    const QPointF core = QPointF(lamp[0], lamp[1]) / halfwayLength * BallRadius;
    const auto inside = [&](int x, int y) {
        const QPointF p = ball.fromCentre(x, y);
        return ball.radiusAt(x, y) < metal && std::hypot(p.x() - core.x(), p.y() - core.y()) > 0.25 * BallRadius;
    };

    // Lambert's law under that lamp, black to white.
    const auto reference = [&](int x, int y) {
        const QPointF p = ball.fromCentre(x, y) / BallRadius;
        const double z = std::sqrt(std::max(0.0, 1.0 - p.x() * p.x() - p.y() * p.y()));
        return int(std::lround(255.0 * std::max(0.0, p.x() * lamp[0] + p.y() * lamp[1] + z * lamp[2])));
    };
    const int bound = largestStep(ball.image, reference, inside).size + 2;
    const Step step = largestStep(
        ball.image, [&](int x, int y) { return grey(ball.image.pixel(x, y)); }, inside);
    qInfo("largest step %d grey levels at pixel (%d, %d); bound %d", step.size, step.at.x(), step.at.y(), bound);
    QVERIFY2(step.size <= bound,
             qPrintable(QStringLiteral("a step of %1 grey levels shows in the metal").arg(step.size)));
}

// The widest totals, at the size and in the face the form uses, lie inside
// the metal with a pixel to spare, never on the dark recess round it; so
// does every other total up to 999.
void TestSkin::totalsLieOnTheMetal_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (const QString &text : widestTotals())
            QTest::addRow("%s %dx", qPrintable(text), scale) << QStringList{text} << scale;
        QTest::addRow("every total %dx", scale) << everyTotal() << scale;
    }
}

void TestSkin::totalsLieOnTheMetal()
{
    QFETCH(QStringList, texts);
    QFETCH(int, scale);
    const BallPicture ball = loadBall(QStringLiteral("bola"), scale);
    double farthest = 0.0;
    QString widest;
    for (const QString &text : texts) {
        for (const Ink &ink : inkOf(label("Orbelus"), text, scale)) {
            if (const double reach = ball.radiusAt(ink.at.x(), ink.at.y()); reach > farthest) {
                farthest = reach;
                widest = text;
            }
        }
    }
    qInfo("ink of %s reaches %.1f px from the centre of a %.1f px ball", qPrintable(widest), farthest,
          double(BallRadius));
    QVERIFY(farthest > 0.0);
    QVERIFY(farthest <= BallRadius - 1.0);
}

// Black totals read on the metal wherever their glyphs fall (4.5:1), the dark
// grey added roll too as the large text it is (3:1); every total up to 999
// and every added roll, descenders and all.
void TestSkin::numbersReadOnTheBall_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("scale");
    QStringList added;
    for (int roll = 1; roll <= 100; ++roll)
        added << QString::number(roll);
    for (int scale : {1, 2}) {
        for (const QString &text : widestTotals())
            QTest::addRow("total %s %dx", qPrintable(text), scale)
                << QStringLiteral("Orbelus") << QStringList{text} << 4.5 << scale;
        QTest::addRow("every total %dx", scale) << QStringLiteral("Orbelus") << everyTotal() << 4.5 << scale;
        for (const char *text : {"1", "96", "100"})
            QTest::addRow("added %s %dx", text, scale)
                << QStringLiteral("Plus") << QStringList{QString::fromLatin1(text)} << 3.0 << scale;
        QTest::addRow("every added roll %dx", scale) << QStringLiteral("Plus") << added << 3.0 << scale;
    }
}

void TestSkin::numbersReadOnTheBall()
{
    QFETCH(QString, labelName);
    QFETCH(QStringList, texts);
    QFETCH(double, ratio);
    QFETCH(int, scale);
    CaptionLabel *numbers = label(qPrintable(labelName));
    const BallPicture ball = loadBall(QStringLiteral("bola"), scale);
    const QRgb colour = numbers->textColor().rgb();
    double lowest = 100.0;
    QPoint lowestAt;
    QString worst;
    int glyphPixels = 0;
    for (const QString &text : texts) {
        for (const Ink &ink : inkOf(numbers, text, scale)) {
            if (ink.coverage < 0.5)
                continue;
            ++glyphPixels;
            if (const double here = contrast(ball.image.pixel(ink.at), colour); here < lowest) {
                lowest = here;
                lowestAt = ink.at;
                worst = text;
            }
        }
    }
    const QPointF where = ball.fromCentre(lowestAt.x(), lowestAt.y());
    qInfo("lowest contrast under the glyphs %.2f:1, in %s, %.0f px right and %.0f px down of the centre", lowest,
          qPrintable(worst), where.x(), where.y());
    QVERIFY(glyphPixels > 0);
    QVERIFY(lowest >= ratio);
}

// White numbers on the flash: against at least half of each label's pixels
// they reach 3:1, against nine in ten 2:1. Checked on the places the form
// gives the labels and on the boxes they shrink to round the widest totals
// and the narrowest added roll.
void TestSkin::whiteReadsOnTheFlash_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("text"); // empty: the form's place
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (const QString &text : QStringList{QString()} + widestTotals())
            QTest::addRow("total '%s' %dx", qPrintable(text), scale) << QStringLiteral("Orbelus") << text << scale;
        for (const char *text : {"", "1", "100"})
            QTest::addRow("added '%s' %dx", text, scale)
                << QStringLiteral("Plus") << QString::fromLatin1(text) << scale;
    }
}

void TestSkin::whiteReadsOnTheFlash()
{
    QFETCH(QString, labelName);
    QFETCH(QString, text);
    QFETCH(int, scale);
    const BallPicture flash = loadBall(QStringLiteral("destello"), scale);
    QRect place = formPlace(labelName);
    if (!text.isEmpty()) {
        CaptionLabel *numbers = label(qPrintable(labelName));
        const QString before = numbers->text();
        numbers->setCaption(text);
        place = numbers->geometry();
        numbers->setCaption(before);
    }
    const QRect pixels(place.topLeft() * scale, place.size() * scale);
    const double strong = shareReaching(flash.image, pixels, qRgb(255, 255, 255), 3.0);
    const double fair = shareReaching(flash.image, pixels, qRgb(255, 255, 255), 2.0);
    qInfo("white reaches 3:1 on %.0f%% and 2:1 on %.0f%% of %dx%d", 100 * strong, 100 * fair, place.width(),
          place.height());
    QVERIFY(strong >= 0.5);
    QVERIFY(fair >= 0.9);
}

// Each control's picture is drawn over the piece of the background it
// covers, so where the window puts it, its edge continues the background with
// no seam: nine in ten of the edge's pixels within JPEG's noise of the
// background, and fewer at any place a pixel to three off. In the middle of
// the place a coin's stone and the flash show where the background has
// parchment or the resting ball, the pushed plate sinks below the resting
// one, and the ball and the plate at rest are the background's own.
void TestSkin::picturesLieOnTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // The least and the largest share of the middle's pixels that differ
    // from the background.
    QTest::addColumn<double>("leastDiffering");
    QTest::addColumn<double>("mostDiffering");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        QTest::addRow("Bola %dx", scale) << "orbelo"
                                         << "Bola" << 0.0 << 0.1 << scale;
        for (const char *name : {"Destello", "C", "A", "M", "MH", "F", "FH", "S", "SH"})
            QTest::addRow("%s %dx", name, scale) << "orbelo" << QString::fromLatin1(name) << 0.9 << 1.0 << scale;
        QTest::addRow("V %dx", scale) << "ayuda"
                                      << "V" << 0.0 << 0.1 << scale;
        QTest::addRow("VH %dx", scale) << "ayuda"
                                       << "VH" << 0.5 << 1.0 << scale;
    }
}

void TestSkin::picturesLieOnTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(double, leastDiffering);
    QFETCH(double, mostDiffering);
    QFETCH(int, scale);
    const QImage background = loadPicture(window, scale);
    const QImage picture = loadPicture(control.toLower(), scale);
    const QRect place = this->control(window, control)->geometry();
    QCOMPARE(picture.size(), place.size() * scale);
    const QPoint at = place.topLeft() * scale;

    const double there = seamMatch(picture, background, at, at, scale);
    double bestOff = 0.0;
    QPoint bestShift;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint shift(dx, dy);
            if (const double off = seamMatch(picture, background, at, at + shift * scale, scale);
                !shift.isNull() && off > bestOff) {
                bestOff = off;
                bestShift = shift;
            }
        }
    }
    qInfo("the edge continues the background on %.0f%% of its pixels; %.0f%% %d, %d px off", 100 * there, 100 * bestOff,
          bestShift.x(), bestShift.y());
    QVERIFY(there >= 0.9);
    QVERIFY(there > bestOff);

    // The middle: a disc of 10 px round the place's centre.
    const QPoint middle = QRect(QPoint(), place.size() * scale).center();
    const int radius = 10 * scale;
    int pixels = 0, differing = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius)
                continue;
            const QPoint p = middle + QPoint(dx, dy);
            ++pixels;
            differing += channelDifference(picture.pixel(p), background.pixel(at + p)) > 24 ? 1 : 0;
        }
    }
    qInfo("%d of %d pixels in the middle differ from the background", differing, pixels);
    QVERIFY(differing >= leastDiffering * pixels);
    QVERIFY(differing <= mostDiffering * pixels);
}

// The generator darkens the flash's mist under the numbers, so that white
// reads on it: under each of the flash's number boxes, as the window places
// them at start, the flash is darker by 20 grey levels and more than on the
// metal 12 px clear of both.
void TestSkin::flashDarkensUnderTheNumbers_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2})
        for (const char *name : {"Orbeluss", "Pluss"})
            QTest::addRow("%s %dx", name, scale) << QString::fromLatin1(name) << scale;
}

void TestSkin::flashDarkensUnderTheNumbers()
{
    QFETCH(QString, labelName);
    QFETCH(int, scale);
    const BallPicture flash = loadBall(QStringLiteral("destello"), scale);
    const QRect box = label(qPrintable(labelName))->geometry();
    const QRect clearOf = label("Orbeluss")->geometry().united(label("Pluss")->geometry()).adjusted(-12, -12, 12, 12);
    double clearTotal = 0.0;
    int clearPixels = 0;
    for (int y = 0; y < flash.image.height(); ++y) {
        for (int x = 0; x < flash.image.width(); ++x) {
            const QPoint logical(x / scale, y / scale);
            if (flash.radiusAt(x, y) > 0.9 * BallRadius || clearOf.contains(logical))
                continue;
            clearTotal += grey(flash.image.pixel(x, y));
            ++clearPixels;
        }
    }
    const double under = meanGrey(flash.image, QRect(box.topLeft() * scale, box.size() * scale));
    const double clear = clearTotal / clearPixels;
    qInfo("mean grey %.0f under the box, %.0f on %d pixels of metal clear of the numbers", under, clear, clearPixels);
    QVERIFY(clearPixels > 0);
    QVERIFY(clear - under >= 20.0);
}

// The form names the window's icon as a theme icon, which the program carries
// as a small hicolor theme of its own: the black 16 px emblem and larger ones.
void TestSkin::windowOffersEveryIconSize()
{
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = QIcon::fromTheme(QStringLiteral("orbelo-ventana"));
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/icono.png")).convertToFormat(QImage::Format_ARGB32));
}

// On a dark panel an icon's outline is pale: of the pixels on the edge of its
// silhouette (drawn, with the clear surroundings beside, above or below; the
// openings inside do not count), nine in ten are light. The plain black 16 px
// emblem has no rim; every other size the window offers and every desktop
// icon has.
void TestSkin::iconsShowOnDarkPanels_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("rimmed");
    QTest::addRow("window 16") << QStringLiteral(":/icono.png") << false;
    for (int size : {32, 48, 64})
        QTest::addRow("window %d", size) << QStringLiteral(":/icons/hicolor/%1x%1/apps/orbelo-ventana.png").arg(size)
                                         << true;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("desktop %d", size)
            << QStringLiteral(ORBELO_SOURCE_DIR "/packaging/icons/hicolor/%1x%1/apps/es.orbelo.Orbelo.png").arg(size)
            << true;
}

void TestSkin::iconsShowOnDarkPanels()
{
    QFETCH(QString, path);
    QFETCH(bool, rimmed);
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    // The clear pixels the surroundings reach, from the border inwards.
    const int width = icon.width(), height = icon.height();
    std::vector<bool> outside(std::size_t(width * height), false);
    std::vector<QPoint> reached;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height || outside[std::size_t(y * width + x)]
            || qAlpha(icon.pixel(x, y)) >= 128)
            return;
        outside[std::size_t(y * width + x)] = true;
        reached.push_back({x, y});
    };
    for (int i = 0; i < width; ++i) {
        reach(i, 0);
        reach(i, height - 1);
        reach(0, i);
        reach(width - 1, i);
    }
    while (!reached.empty()) {
        const QPoint p = reached.back();
        reached.pop_back();
        reach(p.x() - 1, p.y());
        reach(p.x() + 1, p.y());
        reach(p.x(), p.y() - 1);
        reach(p.x(), p.y() + 1);
    }
    const auto isOutside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && outside[std::size_t(y * width + x)];
    };
    int edge = 0, light = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (qAlpha(icon.pixel(x, y)) < 128
                || !(isOutside(x - 1, y) || isOutside(x + 1, y) || isOutside(x, y - 1) || isOutside(x, y + 1)))
                continue;
            ++edge;
            light += luminance(icon.pixel(x, y)) >= 0.6 ? 1 : 0;
        }
    }
    qInfo("%d of %d edge pixels are light", light, edge);
    QVERIFY(edge > 0);
    if (rimmed)
        QVERIFY(light * 10 >= edge * 9);
    else
        QCOMPARE(light, 0);
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
