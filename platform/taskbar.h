// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps a top-level window off the taskbar and the pager. Call before every
// showing: the desktop drops the hint whenever the window is hidden.
void keepOffTaskbar(QWidget *window);
