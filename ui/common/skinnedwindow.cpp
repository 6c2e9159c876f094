// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skinnedwindow.h"

#include "mapstate.h"
#include "picture.h"
#include "runtime.h"
#include "taskbar.h"

#include <QPainter>
#include <QWindow>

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

void SkinnedWindow::presentAt(QPoint place)
{
    // Where Qt still believes the window minimised, whatever un-minimises it
    // maps it at once, moving it included, before showEvent(): the taskbar
    // hint must be on by then.
    if (!m_taskbarEntry)
        keepOffTaskbar(this);
    move(place);
    showNormal();
}

void SkinnedWindow::presentMinimisedAt(QPoint place)
{
    move(place);
    // Qt un-minimises a window whenever it sets the native window's
    // geometry, as showing does when the two disagree (the desktop moves a
    // window it lets go of, and Qt hears of it in two steps): they agree
    // before the window is minimised.
    winId();
    windowHandle()->setGeometry(geometry());
    showMinimized();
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
        Runtime::placeCentred(this);
    setInitialMapState(this);
    // The desktop drops a window's states when it is hidden, so the hint goes
    // on again before every showing.
    if (!m_taskbarEntry)
        keepOffTaskbar(this);
    QWidget::showEvent(event);
}
