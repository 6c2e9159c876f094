// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frozenclock.h"

#include <dlfcn.h>
#include <time.h>

#include <atomic>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec *);

ClockGetTime libraryClockGetTime()
{
    static const auto library = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return library;
}

std::atomic<bool> frozen{false};
timespec frozenAt{};

} // namespace

// A definition in the program itself comes before the C library's for every
// caller, the C++ runtime's included. The other clocks keep running, so the
// test framework still times the tests.
extern "C" int clock_gettime(clockid_t clock, timespec *time) noexcept
{
    if (clock == CLOCK_REALTIME && frozen.load(std::memory_order_acquire)) {
        *time = frozenAt;
        return 0;
    }
    return libraryClockGetTime()(clock, time);
}

FrozenClock::FrozenClock()
{
    libraryClockGetTime()(CLOCK_REALTIME, &frozenAt);
    frozen.store(true, std::memory_order_release);
}

FrozenClock::~FrozenClock()
{
    frozen.store(false, std::memory_order_release);
}
