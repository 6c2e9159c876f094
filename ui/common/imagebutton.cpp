// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagebutton.h"

#include <QWidget>

ImageButton::ImageButton(QWidget *up, QWidget *down, std::function<void()> command)
    : m_up(up)
    , m_down(down)
    , m_command(std::move(command))
{
}

// Each swap shows one picture before it hides the other, so the place is
// never bare.
void ImageButton::press()
{
    m_down->show();
    m_up->hide();
}

void ImageButton::release()
{
    comeToRest();
    // At rest before the command, so a window the command hides or minimises
    // shows the button at rest when it comes back.
    m_command();
}

void ImageButton::cancel()
{
    comeToRest();
}

void ImageButton::comeToRest()
{
    m_up->show();
    m_down->hide();
}
