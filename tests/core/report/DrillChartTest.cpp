// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/DrillChart.h"

#include "core/record/CalendarTime.h"

#include "fakes/CoreFakes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Feeds drills with known start times and durations to chartGeometry, chartDrills and
// chartSummary, and compares axis labels, point positions and wording with values worked out by
// hand. Most chart tests follow one path: at() makes a UTC instant, drill() wraps it in a finished
// drill, chartGeometry lays the drills out for a width, height and zone, and labels() reduces the
// ticks to text so a whole axis is compared at once. The first tests check the calendar arithmetic
// and the zones that this path rests on. Each test builds its own data, so their order doesn't
// matter.
std::int64_t at(int year, int month, int day, int hour = 0, int minute = 0)
{
    // The date and time are taken as UTC, with no zone applied: 1970-01-01 01:30 gives 0 days plus
    // 90 * 60,000 = 5,400,000.
    return daysFromCivil(year, month, day) * msPerDay + (hour * 60 + minute) * 60'000LL;
}

DrillSummary drill(std::int64_t startedUtcMs, std::chrono::milliseconds time)
{
    DrillSummary summary;
    summary.start.startedUtcMs = startedUtcMs;
    summary.start.operation = "multiply";
    summary.start.topNumber = 12;
    // With the operation and top number above, this lets a plain drill() pass chartDrills(...,
    // "multiply", 12); the filter test then spoils one property at a time.
    summary.finished = true;
    summary.time = time;
    return summary;
}

std::vector<std::string> labels(const std::vector<ChartTick>& ticks)
{
    std::vector<std::string> texts;
    for (const ChartTick& tick : ticks)
        texts.push_back(tick.label);
    return texts;
}

using Labels = std::vector<std::string>;

} // namespace

TEST(CalendarTime, datesRoundTripThroughDaysSince1970)
{
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    // 1 January 2000 is day 30 * 365 + 7 leap days = 10,957; January and the leap February add 31
    // + 29, making 11,017.
    EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
    // at() stops at minutes, so the seven seconds are added as milliseconds.
    EXPECT_EQ(isoUtc(at(2024, 2, 29, 23, 59) + 7000), "2024-02-29T23:59:07Z");
    // Noon the day before 1970 is -43,200,000 ms. Dividing that by a day and rounding towards zero
    // would give day 0, so the date has to round down.
    EXPECT_EQ(isoDate(at(1969, 12, 31, 12)), "1969-12-31");
}

namespace {

// A zone whose clocks changed at an odd moment, as towns' own times did before time zones, and
// that counts how often it is asked.
class OddChangeZone final : public TimeZone
{
public:
    // The last quarter hour before it starts at 1,111 * 900,000 = 999,900,000, so the change comes
    // 100,007 ms into one.
    static constexpr std::int64_t change = 1'000'000'007; // within a quarter hour, not on one
    // Mutable because offsetMs is const in the interface, yet has to count its calls.
    mutable int asked = 0;
    std::int64_t offsetMs(std::int64_t utcMs) const override
    {
        ++asked;
        // The clocks jump from 19 min 32 s ahead of UTC to a full hour, so an offset taken from
        // the wrong side of the change can't pass unnoticed.
        return utcMs < change ? 1'172'000 : 3'600'000;
    }
};

} // namespace

// Remembered, a zone gives each instant the offset it gives itself, the clocks' changes on the
// quarter hour and off it included, yet is asked only at the ends of each quarter hour.
TEST(CalendarTime, aRememberingZoneGivesTheZonesOwnOffsets_askingItTwiceAQuarterHour)
{
    const CentralEuropeZone europe;
    const OddChangeZone odd;
    // 01:00 UTC on this Sunday is the moment central Europe goes over to summer time, and it lies
    // exactly on a quarter hour.
    const std::int64_t march = at(2026, 3, 29, 1);
    for (const TimeZone* zone : std::initializer_list<const TimeZone*>{&europe, &odd}) {
        const RememberingZone remembered(*zone);
        // Both zones are tried around both instants, so each is also read where its offset stays
        // constant.
        for (const std::int64_t centre : {march, OddChangeZone::change}) {
            // A step of 999 ms doesn't divide a quarter hour, so the samples drift through it
            // instead of hitting the same places each time. They also miss the centre itself, the
            // nearest earlier one being 603 ms before it.
            for (std::int64_t utcMs = centre - 3'600'000; utcMs < centre + 3'600'000; utcMs += 999)
                ASSERT_EQ(remembered.offsetMs(utcMs), zone->offsetMs(utcMs)) << utcMs;
            // Covers the exact edge the stepping misses. The last value goes back in time, so what
            // is remembered must also hold for an instant earlier than the one just asked.
            for (const std::int64_t utcMs : {centre - 1, centre, centre + 1, centre - 1})
                ASSERT_EQ(remembered.offsetMs(utcMs), zone->offsetMs(utcMs)) << utcMs;
        }
    }
    // A new wrapper, with nothing remembered from the loops above, and a counter cleared of the
    // direct calls made there; otherwise the count below would mean nothing.
    const RememberingZone remembered(odd);
    odd.asked = 0;
    // 900 calls, from the start of one quarter hour to a second before its end.
    for (std::int64_t utcMs = march; utcMs < march + 15 * 60'000; utcMs += 1000)
        remembered.offsetMs(utcMs);
    EXPECT_EQ(odd.asked, 2);
}

// One row of the date axis table: the drills' UTC starts, a fixed zone offset in milliseconds and
// the labels expected from left to right.
struct DateCase
{
    const char* what;
    std::vector<std::int64_t> starts;
    std::int64_t offset;
    Labels ticks;
};

// The date axis takes the finest round step that gives at most six ticks, in local time.
TEST(DrillChart, dateTicksFallOnRoundMomentsOfTheSpan)
{
    // The limit of six decides the step. From 9 March 18:00 to 15 March 18:00 there are six
    // midnights, so days fit; up to 17 March there are eight, so every second day is taken. Seven
    // Mondays lie between 4 March and 22 April, hence fortnights. In the last case 23:30 plus two
    // hours is 01:30 on the 15th.
    const DateCase cases[] = {
        {"one drill", {at(2026, 3, 14, 17, 5)}, 0, {"2026-03-14"}},
        {"one day",
         {at(2026, 3, 14, 9), at(2026, 3, 14, 13, 30), at(2026, 3, 14, 18)},
         0,
         {"10:00", "12:00", "14:00", "16:00", "18:00"}},
        {"within an hour", {at(2026, 3, 14, 9, 10), at(2026, 3, 14, 9, 40)}, 0, {"2026-03-14"}},
        // clang-format off
        {"six days", {at(2026, 3, 9, 18), at(2026, 3, 12, 18), at(2026, 3, 15, 18)}, 0,
         {"2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-14", "2026-03-15"}},
        {"eight days", {at(2026, 3, 9, 18), at(2026, 3, 17, 18)}, 0,
         {"2026-03-10", "2026-03-12", "2026-03-14", "2026-03-16"}},
        {"seven weeks: fortnights from a Monday", {at(2026, 3, 4), at(2026, 4, 22)}, 0,
         {"2026-03-16", "2026-03-30", "2026-04-13"}},
        // clang-format on
        {"months", {at(2026, 1, 10), at(2026, 3, 3), at(2026, 5, 20)}, 0, {"2026-02", "2026-03", "2026-04", "2026-05"}},
        {"five years", {at(2021, 6, 1), at(2026, 6, 1)}, 0, {"2022", "2023", "2024", "2025", "2026"}},
        {"local time moves the day", {at(2026, 3, 14, 23, 30)}, 2 * 3'600'000, {"2026-03-15"}},
    };
    for (const DateCase& c : cases) {
        std::vector<DrillSummary> drills;
        for (const std::int64_t start : c.starts)
            drills.push_back(drill(start, 90s));
        const ChartGeometry chart = chartGeometry(drills, 640, 200, FixedOffsetZone(c.offset));
        EXPECT_EQ(labels(chart.dateTicks), c.ticks) << c.what;
        // Matching labels alone would not show a tick placed outside the plot, so the positions
        // are checked too.
        for (const ChartTick& tick : chart.dateTicks) {
            EXPECT_GE(tick.at, chart.plotLeft) << c.what;
            EXPECT_LE(tick.at, chart.plotRight) << c.what;
        }
    }
}

// A narrow chart, beside another or at a large scale, takes a coarser step rather than run its
// labels together.
TEST(DrillChart, aNarrowChartHasFewerDateTicks_neverCloserThanALabelsRoom)
{
    const std::vector<DrillSummary> drills{drill(at(2026, 3, 9, 18), 90s), drill(at(2026, 3, 15, 18), 90s)};
    // The same six midnights at three widths: every day, every second day, then a single label.
    const struct
    {
        double width;
        Labels ticks;
    } cases[] = {
        {640, {"2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-14", "2026-03-15"}},
        {300, {"2026-03-10", "2026-03-12", "2026-03-14"}},
        {100, {"2026-03-09"}}, // no round tick with room for two: the day the span began
    };
    for (const auto& c : cases) {
        const ChartGeometry chart = chartGeometry(drills, c.width, 200, utcZone());
        EXPECT_EQ(labels(chart.dateTicks), c.ticks) << c.width;
        // Starts at the second tick, so the chart with one label has no gap to check.
        for (std::size_t i = 1; i < chart.dateTicks.size(); ++i)
            EXPECT_GE(chart.dateTicks[i].at - chart.dateTicks[i - 1].at, 80) << c.width;
    }
}

TEST(DrillChart, datesWrittenForAReaderNameWholeDaysInTheirWords)
{
    // A made-up way of writing a day, so the test sees that every label went through it.
    const auto dayText = [](std::int64_t day) { return "day " + std::to_string(day - daysFromCivil(2026, 3, 1)); };
    // Days count from 1 March, so 14 March is "day 13". From 14 to 15 March the only midnight
    // inside the span is the 15th's, "day 14". The Mondays 9, 16 and 23 March give 8, 15 and 22; 2
    // March is left out as its midnight comes before the first drill. 1 February is 28 days before
    // 1 March.
    const struct
    {
        const char* what;
        std::vector<std::int64_t> starts;
        Labels ticks;
    } cases[] = {
        {"one day: the day, not its hours", {at(2026, 3, 14, 9), at(2026, 3, 14, 18)}, {"day 13"}},
        {"two days: days, not hours", {at(2026, 3, 14, 9), at(2026, 3, 15, 18)}, {"day 14"}},
        {"four weeks: weeks from a Monday", {at(2026, 3, 2, 18), at(2026, 3, 29, 18)}, {"day 8", "day 15", "day 22"}},
        {"months: the first of each",
         {at(2026, 1, 10), at(2026, 3, 3), at(2026, 5, 20)},
         {"day -28", "day 0", "day 31", "day 61"}},
    };
    for (const auto& c : cases) {
        std::vector<DrillSummary> drills;
        for (const std::int64_t start : c.starts)
            drills.push_back(drill(start, 90s));
        EXPECT_EQ(labels(chartGeometry(drills, 400, 200, utcZone(), dayText).dateTicks), c.ticks) << c.what;
    }
}

TEST(DrillChart, longDatesStandFartherApartThanTheirWidth)
{
    // Over four weeks short dates take a tick a week (see above); dates this long would overlap so.
    const auto longDay = [](std::int64_t day) { return "Wednesday, " + std::to_string(day) + " of the month"; };
    const std::vector<DrillSummary> drills{drill(at(2026, 3, 2, 18), 90s), drill(at(2026, 3, 29, 18), 90s)};
    const ChartGeometry chart = chartGeometry(drills, 400, 200, utcZone(), longDay);
    // Without this an empty axis would pass both the count and the loop below.
    ASSERT_FALSE(chart.dateTicks.empty());
    // The same span at the same width has three weekly ticks with short labels, so fewer than
    // three shows that label length coarsened the step.
    EXPECT_LT(chart.dateTicks.size(), 3u);
    for (std::size_t tick = 1; tick < chart.dateTicks.size(); ++tick) {
        // The room needed follows from the label itself: 11 characters before the number, five
        // digits and 13 after make 29 character widths.
        EXPECT_GE(chart.dateTicks[tick].at - chart.dateTicks[tick - 1].at,
                  static_cast<double>(chart.dateTicks[tick].label.size()) * chartCharacterWidth);
    }
}

TEST(DrillChart, eachDrillIsDatedByItsOwnOffsetAcrossADaylightSavingChange)
{
    // Two late drills, one in winter time and one in summer time; summer's offset would move the
    // first past midnight into the 28th, winter's would not, so each needs its own.
    const CentralEuropeZone zone;
    const ChartGeometry chart = chartGeometry(
        {drill(zone.utcOf(2026, 3, 27, 23, 30), 90s), drill(zone.utcOf(2026, 3, 31, 23, 30), 90s)}, 400, 200, zone);
    EXPECT_EQ(labels(chart.dateTicks), (Labels{"2026-03-28", "2026-03-29", "2026-03-30", "2026-03-31"}));
    ASSERT_EQ(chart.points.size(), 2u);
    ASSERT_FALSE(chart.dateTicks.empty());
    // The first point lies half an hour left of the first tick; with summer's offset it would fall
    // half an hour to its right.
    EXPECT_LT(chart.points.front().x, chart.dateTicks.front().at) << "the winter drill before midnight of the 28th";
    EXPECT_GT(chart.points.back().x, chart.dateTicks.back().at) << "the summer drill late on the 31st";
}

TEST(DrillChart, pointsSpanThePlotOldestLeftAndLongerHigher)
{
    // The slowest drill comes first and the fastest second, so height can't be mistaken for order
    // in time.
    const ChartGeometry chart = chartGeometry(
        {drill(at(2026, 1, 1), 120s), drill(at(2026, 1, 2), 60s), drill(at(2026, 1, 5), 90s)}, 400, 200, utcZone());
    ASSERT_EQ(chart.points.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.points[0].x, chart.plotLeft);
    EXPECT_DOUBLE_EQ(chart.points[2].x, chart.plotRight);
    // 2 January is one day into a span of four, hence a quarter of the way across.
    EXPECT_DOUBLE_EQ(chart.points[1].x, chart.plotLeft + (chart.plotRight - chart.plotLeft) / 4);
    // y grows downwards, so the greater y is the lower point.
    EXPECT_GT(chart.points[1].y, chart.points[2].y) << "1:00 is drawn below 1:30: a faster drill is lower";
    EXPECT_GT(chart.points[2].y, chart.points[0].y);
    EXPECT_GT(chart.points[0].y, chart.plotTop) << "the slowest drill stays below the top";
    // The scale runs one 30-second step past the slowest time of 2:00, which keeps that point off
    // the top edge.
    EXPECT_EQ(labels(chart.timeTicks), (Labels{"0:00", "0:30", "1:00", "1:30", "2:00", "2:30"}));
    EXPECT_DOUBLE_EQ(chart.timeTicks.front().at, chart.plotBottom);
    EXPECT_DOUBLE_EQ(chart.timeTicks.back().at, chart.plotTop);
}

TEST(DrillChart, equalTimesAndASingleDrillStillHaveAScale)
{
    // Times that don't differ still get an axis from zero to above the longest: 60 s goes up to
    // 1:15 in steps of 15 s, 7 s to 0:08 in steps of 2 s, and 0 s to 0:01, so the scale never has
    // zero height.
    const struct
    {
        const char* what;
        std::vector<DrillSummary> drills;
        Labels times;
    } cases[] = {
        {"all equal",
         {drill(at(2026, 1, 1), 60s), drill(at(2026, 1, 8), 60s)},
         {"0:00", "0:15", "0:30", "0:45", "1:00", "1:15"}},
        {"one drill", {drill(at(2026, 1, 1), 7s)}, {"0:00", "0:02", "0:04", "0:06", "0:08"}},
        {"no time at all", {drill(at(2026, 1, 1), 0s)}, {"0:00", "0:01"}},
    };
    for (const auto& c : cases) {
        const ChartGeometry chart = chartGeometry(c.drills, 400, 200, utcZone());
        EXPECT_EQ(labels(chart.timeTicks), c.times) << c.what;
        for (const ChartPoint& point : chart.points) {
            EXPECT_EQ(point.y, chart.points.front().y) << c.what;
            EXPECT_GE(point.x, chart.plotLeft) << c.what;
            EXPECT_LE(point.x, chart.plotRight) << c.what;
        }
    }
    // One start time spans no time, so there is no proportion to place it by; the middle of 44 to
    // 400 - 16 = 384 is 214.
    EXPECT_DOUBLE_EQ(chartGeometry({drill(at(2026, 1, 1), 7s)}, 400, 200, utcZone()).points[0].x, (44.0 + 400 - 16) / 2)
        << "a single drill sits in the middle";
}

TEST(DrillChart, showsFinishedTableDrillsOfOneTableAndTopNumberOldestFirst)
{
    // Each of the four unwanted drills differs from a wanted one in a single respect, so dropping
    // any one condition from the filter would let one through.
    DrillSummary practice = drill(at(2026, 1, 3), 10s);
    practice.start.kind = DrillKind::Practice;
    DrillSummary leftEarly = drill(at(2026, 1, 4), 10s);
    leftEarly.finished = false;
    DrillSummary otherTop = drill(at(2026, 1, 5), 10s);
    otherTop.start.topNumber = 5;
    DrillSummary otherTable = drill(at(2026, 1, 6), 10s);
    otherTable.start.operation = "add";
    const DrillSummary newer = drill(at(2026, 1, 7), 80s);
    const DrillSummary older = drill(at(2026, 1, 1), 95s);

    // The wanted drills go in newest first with the others between them, so the result shows both
    // filtering and sorting.
    const auto shown = chartDrills({newer, practice, leftEarly, otherTop, otherTable, older}, "multiply", 12);
    EXPECT_EQ(shown, (std::vector{older, newer}));
}

TEST(DrillChart, inWordsTellsTheFirstTheBestAndTheLatestTime)
{
    // The starts of 1, 2 and 3 ms only set the order. The best time is the middle drill's, so it
    // can't be confused with the first or the latest.
    EXPECT_EQ(chartSummary({drill(1, 185s), drill(2, 130s), drill(3, 140s)}),
              "First time 3:05, best 2:10, latest 2:20.");
    EXPECT_EQ(chartSummary({drill(1, 61s)}), "First time 1:01, best 1:01, latest 1:01.");
    EXPECT_EQ(chartSummary({}), "No finished drill of this table yet.");
}
