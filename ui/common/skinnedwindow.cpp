#include "skinnedwindow.h"

#include "picture.h"
#include "runtime.h"
#include "taskbar.h"

#include <QPainter>

SkinnedWindow::SkinnedWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(ClientSize);
    // The background picture covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The pointer's active point is the arrow's tip.
    setCursor(QCursor(loadPicture(QStringLiteral(":/puntero.png")), 0, 0));
}

void SkinnedWindow::setBackground(const QPixmap &background)
{
    m_background = background;
    update();
}

void SkinnedWindow::paintEvent(QPaintEvent *)
{
    // The painter clips to the region to repaint; the pixmap's device pixel
    // ratio maps a sharper picture onto the same layout.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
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
