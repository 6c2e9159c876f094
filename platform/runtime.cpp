#include "runtime.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Runtime {

QFont availableFace(QFont font)
{
    if (QFontDatabase::hasFamily(font.family()))
        return font;
    const QString standIn = QStringLiteral("Klaudia");
    font.setFamily(QFontDatabase::hasFamily(standIn) ? standIn : QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    return font;
}

QPoint centredIn(const QRect &area, QSize size)
{
    const auto halfMargin = [](int margin) { return static_cast<int>(std::floor(margin / 2.0)); };
    return area.topLeft() + QPoint(halfMargin(area.width() - size.width()), halfMargin(area.height() - size.height()));
}

void placeCentred(QWidget *window)
{
    window->move(centredIn(window->screen()->availableGeometry(), window->size()));
}

void end()
{
    QApplication::exit(0);
}

} // namespace Runtime
