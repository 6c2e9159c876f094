// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "taskbar.h"

#include <QWidget>

#include <windows.h>

// The taskbar lists every visible top-level window without an owner unless
// it is a tool window. Qt gives that style only to Qt::Tool windows; the
// window stays a plain one, as on X11, and the style alone goes on the native
// window before it is shown.
void keepOffTaskbar(QWidget *window)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
}
