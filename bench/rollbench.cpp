// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "program.h"

#include <QEvent>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// On the ball's metal, clear of the numbers.
constexpr QPoint BallPoint{110, 150};

// Counts the window's paints, to show that each roll measured truly painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window) { window->installEventFilter(this); }

    std::int64_t paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    std::int64_t m_paints = 0;
};

// One roll as the player makes it: a press and a release on the ball, each
// entering where the window system's events enter Qt and each followed by
// the event loop's turn, which paints the flash and then the result.
void BM_BallRoll(benchmark::State &state)
{
    ClockSeededRandom random;
    Program program(random);
    Orbelo &window = program.mainWindow();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was not exposed");
        return;
    }
    QWindow *handle = window.windowHandle();
    const PaintCounter counter(&window);
    for (auto _ : state) {
        QTest::mousePress(handle, Qt::LeftButton, {}, BallPoint);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, BallPoint);
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BallRoll)->Unit(benchmark::kMicrosecond);

} // namespace
