#include "runtime.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Runtime {

void installFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("Viking"), {QStringLiteral("Klaudia"), QStringLiteral("serif")});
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
