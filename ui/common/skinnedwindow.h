// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QTimer>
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

    // Where the window's client area stands on the screen.
    QPoint place() const;

    // Shows the window normal with its client area at where, whatever state
    // the desktop or Qt last left it in: a window restored from the taskbar, or minimised by
    // the desktop and then hidden, comes back neither minimised nor with a
    // taskbar entry it should not have.
    void presentAt(QPoint where);
    // Shows the hidden window at where, straight to the taskbar.
    void presentMinimisedAt(QPoint where);

protected:
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeAt(QPoint where);
    void restorePlace();

    QPixmap m_background;
    bool m_taskbarEntry = true;
    // Where the program put the window at its last showing, and whether a
    // move of the desktop's has been undone since.
    QPoint m_place;
    bool m_placeRestored = false;
    // The desktop settles a window it maps in a burst of moves: the place is
    // restored once the burst is over.
    QTimer m_burstOver;
};
