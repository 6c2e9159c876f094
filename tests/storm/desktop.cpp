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

// The desktop gives the focus to WINDOW, or to no window of the program's.
// Qt has no public call for the second, and its private one changed name
// between the Qt of Debian 12 (6.4) and that of Debian 13 (6.8).
void focus(QWindow *window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged<Now>(window, Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated<Now>(window, Qt::ActiveWindowFocusReason);
#endif
}

void blur(QWindow *window)
{
    if (QGuiApplication::focusWindow() == window)
        focus(nullptr);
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
    focus(handle);
}

void Desktop::close(QWidget &window)
{
    QWindowSystemInterface::handleCloseEvent<Now>(handleOf(window));
}

void Desktop::focusElsewhere()
{
    if (QGuiApplication::focusWindow())
        focus(nullptr);
}

void Desktop::focusClicked(QWidget &window)
{
    QWindow *handle = handleOf(window);
    if (QGuiApplication::focusWindow() != handle)
        focus(handle);
}
