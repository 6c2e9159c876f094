#pragma once

// The main window. Its controls come from the form orbelo.ui; every press and
// release on it goes through one MouseDispatch, which hands the ball's to
// Ball and the coins' to their buttons. The roll state lives in RollRules,
// owned by the program; this window only shows it.

#include "ball.h"
#include "skinnedwindow.h"
#include "ui_orbelo.h"

class MouseDispatch;
class RollRules;

class Orbelo : public SkinnedWindow
{
    Q_OBJECT

public:
    explicit Orbelo(RollRules &rules, QWidget *parent = nullptr);

    Ui::Orbelo &controls() { return m_controls; }
    MouseDispatch &dispatch() { return *m_dispatch; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::Orbelo m_controls;
    MouseDispatch *m_dispatch;
    Ball m_ball;
};
