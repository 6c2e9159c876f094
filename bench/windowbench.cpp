// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockseededrandom.h"
#include "program.h"

#include <QPixmapCache>

#include <benchmark/benchmark.h>

namespace {

// The main window built from its form and torn down again. Qt keeps decoded
// pictures in its pixmap cache, so a second build is cheaper than the first;
// with the argument 1 the cache is emptied before each build, as at start-up.
void BM_BuildMainWindow(benchmark::State &state)
{
    const bool coldPictures = state.range(0) != 0;
    ClockSeededRandom random;
    for (auto _ : state) {
        if (coldPictures)
            QPixmapCache::clear();
        Program program(random);
        benchmark::DoNotOptimize(&program);
    }
}
BENCHMARK(BM_BuildMainWindow)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
