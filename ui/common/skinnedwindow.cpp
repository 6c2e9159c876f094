// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skinnedwindow.h"

#include "centring.h"
#include "mapstate.h"
#include "picture.h"
#include "taskbar.h"

#include <QMoveEvent>
#include <QPainter>
#include <QWindow>

using namespace std::chrono_literals;

SkinnedWindow::SkinnedWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(ClientSize);
    // The background picture covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The pointer's active point is the arrow's tip.
    setCursor(QCursor(loadPicture(QStringLiteral(":/puntero.png")), 0, 0));
    m_burstOver.setSingleShot(true);
    m_burstOver.setInterval(100ms);
    connect(&m_burstOver, &QTimer::timeout, this, &SkinnedWindow::restorePlace);
}

void SkinnedWindow::setBackground(const QPixmap &background)
{
    m_background = background;
    update();
}

void SkinnedWindow::presentAt(QPoint where)
{
    // Where Qt still believes the window minimised, whatever un-minimises it
    // maps it at once, moving it included, before showEvent(): the taskbar
    // hint must be on by then.
    if (!m_taskbarEntry)
        keepOffTaskbar(this);
    placeAt(where);
    showNormal();
}

void SkinnedWindow::presentMinimisedAt(QPoint where)
{
    placeAt(where);
    // Qt un-minimises a window whenever it sets the native window's
    // geometry, as showing does when the two disagree (the desktop moves a
    // window it lets go of, and Qt hears of it in two steps): they agree
    // before the window is minimised.
    winId();
    windowHandle()->setGeometry(geometry());
    showMinimized();
}

QPoint SkinnedWindow::place() const
{
    return geometry().topLeft();
}

// The client area, not the frame, that pos() and move() speak of: a desktop
// that puts a title bar on the frameless window for a moment (fluxbox) leaves
// Qt believing in a frame that is no longer there.
void SkinnedWindow::placeAt(QPoint where)
{
    setGeometry(QRect(where, size()));
}

void SkinnedWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Now and then a desktop (fluxbox) maps the frameless window as if it had
    // a title bar, that bar's height too high. The desktop's first move of a
    // window just shown is undone once; a later one stands.
    if (event->spontaneous() && isVisible() && !m_placeRestored && place() != m_place)
        m_burstOver.start();
}

void SkinnedWindow::restorePlace()
{
    m_placeRestored = true;
    if (isVisible() && place() != m_place)
        placeAt(m_place);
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
    // Centred once, unless placed before; the window cannot be dragged, so it
    // stays put for the run, also when hidden and shown again.
    if (!testAttribute(Qt::WA_Moved))
        placeCentred(this);
    m_place = place();
    m_placeRestored = false;
    m_burstOver.stop();
    setInitialMapState(this);
    // The desktop drops a window's states when it is hidden, so the hint goes
    // on again before every showing.
    if (!m_taskbarEntry)
        keepOffTaskbar(this);
    QWidget::showEvent(event);
}
