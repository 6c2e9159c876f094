// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// The style shared by Orbelo's windows: no frame, a fixed client area filled
// by one unscaled picture, centred when first shown unless placed before, the
// bronze pointer over the whole surface, no keyboard.
class SkinnedWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap background READ background WRITE setBackground)
    Q_PROPERTY(bool taskbarEntry READ hasTaskbarEntry WRITE setTaskbarEntry)

public:
    static constexpr QSize ClientSize{300, 200};

    explicit SkinnedWindow(QWidget *parent = nullptr);

    QPixmap background() const { return m_background; }
    void setBackground(const QPixmap &background);

    bool hasTaskbarEntry() const { return m_taskbarEntry; }
    void setTaskbarEntry(bool entry) { m_taskbarEntry = entry; }

    // Shows the window normal at place, whatever state the desktop or Qt
    // last left it in: a window restored from the taskbar, or minimised by
    // the desktop and then hidden, comes back neither minimised nor with a
    // taskbar entry it should not have.
    void presentAt(QPoint place);
    // Shows the hidden window at place straight to the taskbar.
    void presentMinimisedAt(QPoint place);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPixmap m_background;
    bool m_taskbarEntry = true;
};

// A window's Designer form, built on the window as a member: declared first,
// it is set up before any member that works on its controls.
template<typename Form>
struct BuiltForm : Form
{
    explicit BuiltForm(SkinnedWindow *window) { this->setupUi(window); }
};
