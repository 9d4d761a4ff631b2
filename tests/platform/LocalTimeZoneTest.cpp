// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's time zone as the program reads it, set here through TZ (how Linux names it).
#include "platform/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Changes the zone of the whole process for as long as the object lives, then puts the old one
// back, so that later tests are not affected.
class ZoneSetting
{
public:
    explicit ZoneSetting(const char* zone)
    {
        // Copied into a string because setenv() may invalidate the pointer. Null means TZ was not
        // set at all, which the destructor restores by unsetting it.
        if (const char* was = std::getenv("TZ"))
            m_was = was;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
    }
    ~ZoneSetting()
    {
        if (m_was)
            setenv("TZ", m_was->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_was;
};

std::int64_t utc(int year, int month, int day, int hour, int minute)
{
    // For 22:30 the second part is 1350 minutes, or 81,000,000 ms, added to the start of the UTC
    // day.
    return daysFromCivil(year, month, day) * msPerDay + (hour * 60 + minute) * 60'000;
}

} // namespace

TEST(LocalTimeZone, followsTheSystemsDaylightSavingIntoTheCalendarDay)
{
    // Named so that it lasts for the whole test; a temporary would restore the old zone at once.
    const ZoneSetting berlin("Europe/Berlin");
    const LocalTimeZone zone;
    // 23:30 on the Saturday before summer time, and 00:15 on the Monday after it.
    EXPECT_EQ(zone.offsetMs(utc(2026, 3, 28, 22, 30)), 3'600'000);
    EXPECT_EQ(zone.offsetMs(utc(2026, 3, 29, 22, 15)), 7'200'000);
    EXPECT_EQ(localDay(zone, utc(2026, 3, 28, 22, 30)), daysFromCivil(2026, 3, 28));
    // 22:15 plus two hours is 00:15 on the 30th. With the winter offset of one hour it would still
    // be the 29th.
    EXPECT_EQ(localDay(zone, utc(2026, 3, 29, 22, 15)), daysFromCivil(2026, 3, 30));
    EXPECT_EQ(localDay(zone, utc(2026, 10, 24, 21, 30)), daysFromCivil(2026, 10, 24)) << "23:30 summer time";
    EXPECT_EQ(localDay(zone, utc(2026, 10, 24, 22, 5)), daysFromCivil(2026, 10, 25)) << "00:05 summer time";
}

TEST(LocalTimeZone, aZoneBehindUtcHasItsDayBegunLater)
{
    const ZoneSetting newYork("America/New_York");
    const LocalTimeZone zone;
    // A negative offset: 03:00 less five hours falls on the day before.
    EXPECT_EQ(zone.offsetMs(utc(2026, 1, 15, 3, 0)), -5 * 3'600'000);
    EXPECT_EQ(localDay(zone, utc(2026, 1, 15, 3, 0)), daysFromCivil(2026, 1, 14)) << "22:00 the evening before";
}
