// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/CalendarTime.h"

#include <cstdio>

// Converts between counts of milliseconds or days since 1970 and calendar dates, and writes them
// as text. Everything rests on floorDiv, which keeps moments before 1970 in the right day. The
// local functions first move the UTC instant by the zone's offset and then treat the result as if
// it were UTC.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero, so one is taken off when there is a remainder and the
    // signs differ: -1 ms over a day gives 0 - 1 = -1, the day before 1970.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Howard Hinnant's days_from_civil and civil_from_days: exact for every date, no table.
std::int64_t daysFromCivil(int year, int month, int day)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its very end.
    const std::int64_t y = year - (month <= 2);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, y is 1969, era 4, yearOfEra 369 and dayOfYear 306, so dayOfEra is 135080; 4
    // * 146097 + 135080 is 719468, and the result is day 0.
    return era * 146097 + dayOfEra - 719468;
}

CivilTime civilFromMs(std::int64_t ms)
{
    const std::int64_t days = floorDiv(ms, msPerDay);
    const std::int64_t inDay = ms - days * msPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399, where a plain division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilTime civil;
    civil.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    civil.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2));
    civil.hour = static_cast<int>(inDay / 3'600'000);
    civil.minute = static_cast<int>(inDay / 60'000 % 60);
    civil.second = static_cast<int>(inDay / 1000 % 60);
    return civil;
}

std::string isoDate(std::int64_t ms)
{
    const CivilTime t = civilFromMs(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

std::string isoDateTime(std::int64_t ms)
{
    const CivilTime t = civilFromMs(ms);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

std::string isoUtc(std::int64_t utcMs)
{
    const CivilTime t = civilFromMs(utcMs);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

namespace {

class Utc final : public TimeZone
{
public:
    std::int64_t offsetMs(std::int64_t) const override { return 0; }
};

} // namespace

const TimeZone& utcZone()
{
    static const Utc zone;
    return zone;
}

std::int64_t RememberingZone::offsetMs(std::int64_t utcMs) const
{
    constexpr std::int64_t quarterMs = 15 * 60'000;
    const std::int64_t quarter = floorDiv(utcMs, quarterMs);
    // m_known is needed because quarter 0 is a real one, the first of 1970.
    if (m_known && quarter == m_quarter)
        return m_offsetMs;
    const std::int64_t first = m_zone.offsetMs(quarter * quarterMs);
    // When the ends disagree nothing is stored, and the quarter remembered before stays valid.
    if (first != m_zone.offsetMs(quarter * quarterMs + quarterMs - 1))
        return m_zone.offsetMs(utcMs);
    m_quarter = quarter;
    m_offsetMs = first;
    m_known = true;
    return first;
}

std::int64_t localDay(const TimeZone& zone, std::int64_t utcMs)
{
    // The offset is added before the division: 23:30 UTC in a zone one hour ahead already counts
    // as the next day.
    return floorDiv(utcMs + zone.offsetMs(utcMs), msPerDay);
}

std::string isoLocal(const TimeZone& zone, std::int64_t utcMs)
{
    // Zones of the last century and more had offsets in seconds, which ISO 8601 cannot write; the
    // time shown is moved by the offset as written, so the two always name the same instant.
    const std::int64_t offsetMinutes = floorDiv(zone.offsetMs(utcMs), 60'000);
    const CivilTime t = civilFromMs(utcMs + offsetMinutes * 60'000);
    // Split without its sign, since -210 would give -3 and -30 and print a second minus; 210 gives
    // 3 and 30, written -03:30.
    const std::int64_t away = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, offsetMinutes < 0 ? '-' : '+', static_cast<int>(away / 60),
                  static_cast<int>(away % 60));
    return text;
}
