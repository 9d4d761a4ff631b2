// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"

#include <string>

struct MinutesAndSeconds
{
    long long minutes = 0; // every whole minute of the span, hours included
    int seconds = 0;       // 0 to 59
};

// Splits a span to the nearest second, so a timer that fires a few milliseconds early still
// reads the second it was meant for. A negative span counts as none.
MinutesAndSeconds splitSpan(Span span);

// The running clock: minutes unpadded, seconds always two digits ("0:05", "9:07", "75:00").
std::string clockText(Span span);
