// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Readings of a monotonic clock: spans between them survive midnight and changes of the
// wall clock, which a time of day would not.
using Moment = std::chrono::steady_clock::time_point;
using Span = std::chrono::steady_clock::duration;

class Clock
{
public:
    virtual ~Clock() = default;
    virtual Moment now() const = 0;
};
