// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "builtform.h"
#include "imagebutton.h"
#include "mousedispatch.h"
#include "skinnedwindow.h"
#include "ui_ayuda.h"

#include <functional>

// The help window: a picture legend of the main window's coins and the
// stone plate "volver" that leads back. It has no taskbar entry of its own.
class Ayuda : public SkinnedWindow
{
    Q_OBJECT

public:
    explicit Ayuda(std::function<void()> returnCommand, QWidget *parent = nullptr);

    Ui::Ayuda &controls() { return m_controls; }
    MouseDispatch &dispatch() { return m_dispatch; }

Q_SIGNALS:
    // The desktop minimised the window. With no taskbar entry to bring it
    // back from, it must not stay so.
    void minimised();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // First: the members below are built on the form's controls.
    BuiltForm<Ui::Ayuda> m_controls;
    // Before m_back, which is built with a copy of it.
    std::function<void()> m_return;
    ImageButton m_back;
    // Last: built once its targets are, and gone before they are.
    MouseDispatch m_dispatch;
};
