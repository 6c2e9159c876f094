#pragma once

class QWidget;

// Keeps a top-level window off the taskbar and the pager. Call before the
// window is first shown.
void keepOffTaskbar(QWidget *window);
