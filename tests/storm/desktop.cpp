// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Each act reaches the windows before the storm looks, as if the event loop
// had run once.
using Now = QWindowSystemInterface::SynchronousDelivery;

QWindow *handleOf(QWidget &window)
{
    return window.windowHandle();
}

void blur(QWindow *window)
{
    if (QGuiApplication::focusWindow() == window)
        QWindowSystemInterface::handleWindowActivated<Now>(nullptr, Qt::ActiveWindowFocusReason);
}

} // namespace

void Desktop::minimise(QWidget &window)
{
    QWindow *handle = handleOf(window);
    QWindowSystemInterface::handleWindowStateChanged<Now>(handle, Qt::WindowMinimized);
    blur(handle);
}

void Desktop::takeOffScreen(QWidget &window)
{
    blur(handleOf(window));
}

void Desktop::restore(QWidget &window)
{
    QWindow *handle = handleOf(window);
    QWindowSystemInterface::handleWindowStateChanged<Now>(handle, Qt::WindowNoState);
    QWindowSystemInterface::handleExposeEvent<Now>(handle, QRect(QPoint(), handle->size()));
    QWindowSystemInterface::handleWindowActivated<Now>(handle, Qt::ActiveWindowFocusReason);
}

void Desktop::close(QWidget &window)
{
    QWindowSystemInterface::handleCloseEvent<Now>(handleOf(window));
}

void Desktop::focusElsewhere()
{
    if (QGuiApplication::focusWindow())
        QWindowSystemInterface::handleWindowActivated<Now>(nullptr, Qt::ActiveWindowFocusReason);
}

void Desktop::focusClicked(QWidget &window)
{
    QWindow *handle = handleOf(window);
    if (QGuiApplication::focusWindow() != handle)
        QWindowSystemInterface::handleWindowActivated<Now>(handle, Qt::ActiveWindowFocusReason);
}
