/*
 * Turns a time span into whole minutes and seconds, then into a clock such as "1:05" or into
 * English words. Both texts take their numbers from splitSpan, so they cannot disagree on
 * rounding.
 */
#include "core/ClockText.h"

#include <chrono>

MinutesAndSeconds splitSpan(Span span)
{
    using std::chrono::seconds;
    // Rounds to the nearest second, so 59.7 s reads 1:00; a negative span counts as zero.
    const long long total = span <= Span::zero() ? 0 : std::chrono::round<seconds>(span).count();
    return {total / 60, static_cast<int>(total % 60)};
}

std::string clockText(Span span)
{
    const MinutesAndSeconds split = splitSpan(span);
    // Zeros go in front and the last two characters are kept: 5 gives "005", then "05".
    const std::string seconds = "00" + std::to_string(split.seconds);
    return std::to_string(split.minutes) + ":" + seconds.substr(seconds.size() - 2);
}

std::string counted(long long count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string spelledSpan(Span span, std::string_view joiner)
{
    const MinutesAndSeconds split = splitSpan(span);
    return counted(split.minutes, "minute", "minutes") + std::string(joiner) +
           counted(split.seconds, "second", "seconds");
}
