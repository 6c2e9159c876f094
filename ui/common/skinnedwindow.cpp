#include "skinnedwindow.h"

#include "runtime.h"
#include "taskbar.h"

#include <QPaintEvent>
#include <QPainter>

SkinnedWindow::SkinnedWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(ClientSize);
    // The background picture covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The pointer's active point is the arrow's tip.
    setCursor(QCursor(QPixmap(QStringLiteral(":/puntero.png")), 0, 0));
}

void SkinnedWindow::setBackground(const QPixmap &background)
{
    m_background = background;
    update();
}

void SkinnedWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(event->rect(), m_background, event->rect());
}

void SkinnedWindow::showEvent(QShowEvent *event)
{
    // Centred once; the window cannot be dragged, so it stays put for the run,
    // also when hidden and shown again.
    if (!m_placed) {
        Runtime::placeCentred(this);
        m_placed = true;
    }
    // The desktop drops a window's states when it is hidden, so the hint goes
    // on again before every showing.
    if (!m_taskbarEntry)
        keepOffTaskbar(this);
    QWidget::showEvent(event);
}
