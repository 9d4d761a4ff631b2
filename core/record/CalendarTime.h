// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Dates and times of the record, which keeps milliseconds since 1970 in UTC. The local times
// here are UTC moved by a fixed offset that the platform hands in, or by a TimeZone where a
// calendar day must follow daylight saving.

struct CivilTime
{
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr std::int64_t msPerDay = 86'400'000;

// a / b rounded down, so a moment before 1970 falls in the day, hour or week it belongs to.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);

// Whole days since 1970-01-01 of a date, and the date of such a day (proleptic Gregorian).
std::int64_t daysFromCivil(int year, int month, int day);
CivilTime civilFromMs(std::int64_t ms);

// "2026-03-14", "2026-03-14 17:05", "2026-03-14T17:05:09Z".
std::string isoDate(std::int64_t ms);
std::string isoDateTime(std::int64_t ms);
std::string isoUtc(std::int64_t utcMs);

// The user's time zone, daylight saving included. The core has no time zone database of its own:
// the platform asks the system's, tests hand in a zone of their own making.
class TimeZone
{
public:
    virtual ~TimeZone() = default;
    // How far the local time at the instant `utcMs` is ahead of UTC, in milliseconds.
    virtual std::int64_t offsetMs(std::int64_t utcMs) const = 0;
};

// UTC itself: for tests and tools that need no local time.
const TimeZone& utcZone();

// A zone asked again and again for instants close together (the answers of a CSV, a million of
// them), remembered a quarter of an hour at a time: it asks `zone` at both ends of the quarter
// hour an instant falls in, and when the two agree, takes that offset for every instant of the
// quarter. Clocks change on the quarter hour, and never twice in one; one that changes within a
// quarter is asked for each instant there. For one reader at a time.
class RememberingZone final : public TimeZone
{
public:
    explicit RememberingZone(const TimeZone& zone)
        : m_zone(zone)
    {}
    std::int64_t offsetMs(std::int64_t utcMs) const override;

private:
    const TimeZone& m_zone;
    mutable std::int64_t m_quarter = 0;
    mutable std::int64_t m_offsetMs = 0;
    mutable bool m_known = false;
};

// The local calendar day of an instant, as whole days since 1970-01-01.
std::int64_t localDay(const TimeZone& zone, std::int64_t utcMs);

// An instant as the zone's clock showed it, with the zone's distance from UTC (ISO 8601, to the
// second): "2026-03-29T01:59:30+01:00", "2026-01-15T22:00:00-03:30". A reader gets both the
// day the child saw and the exact instant. An offset is written to the whole minute below it.
std::string isoLocal(const TimeZone& zone, std::int64_t utcMs);
