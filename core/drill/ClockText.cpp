// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ClockText.h"

#include <chrono>

// Rounds a span to whole seconds before splitting it, so 59.6 seconds reads 1:00, not 0:60.
MinutesAndSeconds splitSpan(Span span)
{
    using std::chrono::seconds;
    const long long total = span <= Span::zero() ? 0 : std::chrono::round<seconds>(span).count();
    return {total / 60, static_cast<int>(total % 60)};
}

std::string clockText(Span span)
{
    const MinutesAndSeconds split = splitSpan(span);
    const std::string seconds = "00" + std::to_string(split.seconds);
    // The last two characters of "005" are "05", of "0042" are "42".
    return std::to_string(split.minutes) + ":" + seconds.substr(seconds.size() - 2);
}
