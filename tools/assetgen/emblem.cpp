#include "emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace {

// The design lives on a 16 x 16 grid so that at 16 px its straight parts
// fall on pixel edges.
constexpr qreal kGrid = 16.0;
constexpr int kSmoothFrom = 48;

struct Spike {
    qreal tip;        // distance of the tip from the centre
    qreal halfWidth;  // half the blunt tip's width, so it survives at 16 px
};

QPainterPath emblemPath()
{
    // Eight long spikes, the straight ones 2 px wide at 16 px and the
    // diagonal ones a clean chain of pixels, with a short tooth between each
    // pair; the valleys between them are notched deep.
    constexpr qreal kPi = 3.14159265358979;
    constexpr qreal kValley = 4.3;
    constexpr std::array<Spike, 4> kCycle{{{8.0, 0.45}, {5.9, 0.2}, {7.9, 0.62}, {5.9, 0.2}}};
    constexpr int kSpikes = 16;
    const QPointF centre(8.0, 8.0);
    QPolygonF outline;
    for (int i = 0; i < kSpikes; ++i) {
        const Spike& spike = kCycle[static_cast<std::size_t>(i % 4)];
        const qreal angle = 2.0 * kPi * i / kSpikes - kPi / 2.0;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-along.y(), along.x());
        const qreal valleyAngle = angle - kPi / kSpikes;
        outline << centre + kValley * QPointF(std::cos(valleyAngle), std::sin(valleyAngle));
        outline << centre + spike.tip * along - spike.halfWidth * across;
        outline << centre + spike.tip * along + spike.halfWidth * across;
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // Four openings leave a cross standing in the middle.
    path.addRect(5.0, 5.0, 2.0, 2.0);
    path.addRect(9.0, 5.0, 2.0, 2.0);
    path.addRect(5.0, 9.0, 2.0, 2.0);
    path.addRect(9.0, 9.0, 2.0, 2.0);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void hardenAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage emblemImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPainterPath path = emblemPath();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kGrid, size / kGrid);
        painter.fillPath(path, Qt::black);
        if (size >= kSmoothFrom) {
            // A faint bevel on the edges turned to the light.
            painter.setClipPath(path);
            const qreal width = 0.28;
            painter.fillPath(path.subtracted(path.translated(width, width)), QColor(58, 56, 54));
        }
    }
    if (size < kSmoothFrom)
        hardenAlpha(image);
    return image;
}
