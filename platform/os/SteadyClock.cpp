// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/SteadyClock.h"

// Reads the monotonic clock, so setting the system time does not disturb measured intervals.
Moment SteadyClock::now() const
{
    return std::chrono::steady_clock::now();
}
