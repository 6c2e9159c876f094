// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws docs/faces.png: the Debian faces that could stand in for "Viking"
// side by side, each writing the numbers on the ball and on the flash at the
// sizes, colours and places the main form gives them.
// Usage: orbelo-faces <checkout-root>

#include "layout.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

struct Face
{
    const char *family;
    const char *package;
};

constexpr std::array<Face, 7> Faces{{
    {"Klaudia", "fonts-klaudia-berenika"},
    {"Berenika", "fonts-klaudia-berenika"},
    {"Isabella", "fonts-isabella"},
    {"Junicode Two Beta", "fonts-junicode"},
    {"Cardo", "fonts-cardo"},
    {"ElstobD", "fonts-elstob"},
    {"EB Garamond", "fonts-ebgaramond"},
}};

// What one cell shows: a ball picture and the two numbers over it.
struct Scene
{
    const char *picture;
    const char *total;
    const char *added; // empty: the added roll is hidden
    QColor totalColour;
    QColor addedColour;
};

const std::array<Scene, 4> Scenes{{
    {"bola", "100", "96", Qt::black, QColor(64, 64, 64)},
    {"bola", "200", "1", Qt::black, QColor(64, 64, 64)},
    {"destello", "188", "100", Qt::white, Qt::white},
    {"destello", "888", "1", Qt::white, Qt::white},
}};

// The square of the ball picture a cell shows: the metal and a little of the
// recess round it.
constexpr int Cell = 136;
constexpr int NameWidth = 190;
constexpr int Gap = 6;

// A label as the program's CaptionLabel lays it out: the size of its text,
// centred on its place.
void drawNumber(QPainter &painter, const QString &text, const QRect &place, const QFont &font, const QColor &colour)
{
    QLabel label;
    label.setFont(font);
    label.setText(text);
    label.setAlignment(Qt::AlignCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    const QSize size = label.sizeHint();
    label.resize(size);
    const QPointF centre = QRectF(place).center();
    const QPoint topLeft(static_cast<int>(std::floor(centre.x() - size.width() / 2.0)),
                         static_cast<int>(std::floor(centre.y() - size.height() / 2.0)));
    label.render(&painter, topLeft, QRegion(), QWidget::DrawChildren);
}

QImage cell(const QString &root, const Scene &scene, const QString &family)
{
    QImage ball(QDir(root).filePath(QStringLiteral("assets/%1.jpg").arg(QLatin1String(scene.picture))));
    if (ball.isNull())
        throw std::runtime_error("cannot read the ball pictures: run tools/make-assets first");
    ball = ball.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&ball);
        QFont total(family);
        total.setPointSize(36);
        drawNumber(painter, QString::fromLatin1(scene.total), layout().totalLabel, total, scene.totalColour);
        if (*scene.added != '\0') {
            QFont added(family);
            added.setPointSize(24);
            drawNumber(painter, QString::fromLatin1(scene.added), layout().addedLabel, added, scene.addedColour);
        }
    }
    const QPoint centre = QRect(QPoint(), ball.size()).center();
    return ball.copy(centre.x() - Cell / 2 + 1, centre.y() - Cell / 2 + 1, Cell, Cell);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: orbelo-faces <checkout-root>\n");
        return 2;
    }
    const QString root = arguments.at(1);

    const int width = NameWidth + static_cast<int>(Scenes.size()) * (Cell + Gap);
    const int height = static_cast<int>(Faces.size()) * (Cell + Gap) + Gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 228, 210));
    QPainter painter(&sheet);
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(13);
    try {
        for (std::size_t row = 0; row < Faces.size(); ++row) {
            const QString family = QString::fromLatin1(Faces[row].family);
            if (!QFontDatabase::hasFamily(family) || QFontInfo(QFont(family)).family() != family) {
                std::fprintf(stderr, "orbelo-faces: %s is missing: install %s\n", Faces[row].family,
                             Faces[row].package);
                return 1;
            }
            const int top = Gap + static_cast<int>(row) * (Cell + Gap);
            painter.setFont(caption);
            painter.setPen(Qt::black);
            painter.drawText(QRect(8, top, NameWidth - 12, Cell), Qt::AlignVCenter | Qt::TextWordWrap,
                             QStringLiteral("%1\n(%2)").arg(family, QLatin1String(Faces[row].package)));
            for (std::size_t column = 0; column < Scenes.size(); ++column)
                painter.drawImage(NameWidth + static_cast<int>(column) * (Cell + Gap), top,
                                  cell(root, Scenes[column], family));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "orbelo-faces: %s\n", error.what());
        return 1;
    }
    painter.end();
    const QString output = QDir(root).filePath(QStringLiteral("docs/faces.png"));
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "orbelo-faces: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
