// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/SystemWallClock.h"

#include <chrono>

// Milliseconds since 1970-01-01 UTC, the fraction cut off.
std::int64_t SystemWallClock::nowUtcMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
