// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/ReportDays.h"

#include "fakes/CoreFakes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Counted in milliseconds, like startedUtcMs, so hours add straight onto the start of a day.
constexpr std::int64_t hour = 3'600'000;

// A day number, not a time: multiplied by msPerDay it gives midnight UTC at the start of 14
// December.
const std::int64_t december14 = daysFromCivil(2026, 12, 14);

DrillSummary drill(std::int64_t startedUtcMs, const char* operation = "multiply", std::chrono::milliseconds time = 60s)
{
    return {1, {1, startedUtcMs, operation, 12, false, DrillKind::Tables}, true, true, time, 0};
}

} // namespace

TEST(ReportDays, coversTheLastWeeksUpToTodayOrTheWholeRecord)
{
    // The older drill starts an hour into its day, yet the window has to begin at the whole day
    // december14 - 400.
    const std::vector<DrillSummary> drills{drill(december14 * msPerDay), drill((december14 - 400) * msPerDay + hour)};
    const struct
    {
        const char* what;
        std::vector<DrillSummary> drills;
        std::optional<int> weeks;
        // Both ends belong to the window: four weeks are 28 days, so the first is december14 - 27,
        // and one week starts at december14 - 6.
        ReportDays days;
    } cases[] = {
        {"four weeks, today the last of them", drills, 4, {december14 - 27, december14}},
        {"one week", drills, 1, {december14 - 6, december14}},
        {"all: from the oldest drill", drills, std::nullopt, {december14 - 400, december14}},
        {"all of an empty record: today", {}, std::nullopt, {december14, december14}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportDays(c.drills, c.weeks, utcZone(), december14 * msPerDay + 20 * hour), c.days) << c.what;
}

TEST(ReportDays, aDrillLateInTheEveningIsOfItsLocalDay)
{
    // Two hours ahead of UTC: 22:30 UTC on the 13th is already the 14th, 21:30 UTC on the 14th still the 14th.
    const FixedOffsetZone zone(2 * hour);
    const ReportDays days = reportDays({}, 1, zone, december14 * msPerDay + 20 * hour);
    // Asserted, because the cases below mean nothing unless the window is the 8th to the 14th.
    ASSERT_EQ(days, (ReportDays{december14 - 6, december14}));
    const struct
    {
        std::int64_t startedUtcMs;
        // Both ends are tried a minute before local midnight and exactly at it, so a day taken in
        // UTC would fail.
        bool within;
    } cases[] = {
        {(december14 - 7) * msPerDay + 21 * hour + 59 * 60'000, false}, // 23:59 on the 7th, local
        {(december14 - 7) * msPerDay + 22 * hour, true},                // midnight of the 8th, local
        {december14 * msPerDay + 21 * hour + 59 * 60'000, true},        // 23:59 on the 14th, local
        {december14 * msPerDay + 22 * hour, false},                     // the 15th, local
    };
    for (const auto& c : cases)
        EXPECT_EQ(drillsWithin({drill(c.startedUtcMs)}, days, zone).size(), c.within ? 1u : 0u) << c.startedUtcMs;
}

TEST(ReportDays, tellsTheDrillsDayByDayNewestFirst)
{
    const FixedOffsetZone zone(2 * hour);
    const std::vector<DrillSummary> drills{
        drill(december14 * msPerDay + 9 * hour, "divide", 90s),
        drill(december14 * msPerDay + 8 * hour, "add", 30s),
        drill((december14 - 1) * msPerDay + 23 * hour, "multiply", 100s), // the 14th, local
        drill((december14 - 3) * msPerDay + 8 * hour, "divide", 45s),
    };
    // 23:00 UTC on the 13th is 01:00 on the 14th, so that day has three drills and 90 + 30 + 100 =
    // 220 seconds. Days without a drill get no entry. The operations do not follow the drills,
    // which began with divide.
    const std::vector<DrillDay> expected{
        {december14, 3, 220s, {"add", "multiply", "divide"}},
        {december14 - 3, 1, 45s, {"divide"}},
    };
    EXPECT_EQ(drillDays(drills, zone), expected);
    // Divide was drilled on two days but is named once.
    EXPECT_EQ(operationsDrilled(drills), (std::vector<std::string>{"add", "multiply", "divide"}));
    EXPECT_TRUE(drillDays({}, zone).empty());
}
