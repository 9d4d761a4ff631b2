// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/CheckChart.h"
#include "core/report/CheckScoresSection.h"

#include "core/record/CalendarTime.h"

#include "fakes/CoreFakes.h"

#include <gtest/gtest.h>

namespace {

// Checks how times tables check scores are shown: as a chart's geometry, as a sentence and as a
// section of the HTML report. The scores are listed oldest first, at moments built from calendar
// dates. checkChart turns them into points, score ticks and day labels, which the tests compare
// with positions worked out by hand. The section tests then search the finished HTML for the
// sentence when there is one check, and for the drawing when there are two.
std::int64_t at(int year, int month, int day, int hour = 12)
{
    // The hour is in UTC and noon unless given, so checks made with the default lie whole days
    // apart.
    return daysFromCivil(year, month, day) * msPerDay + hour * 3'600'000LL;
}

// Handed to checkChart as the writer of its day labels; it takes a day number, not a moment, and
// so scales it up to milliseconds first.
std::string isoDay(std::int64_t day)
{
    return isoDate(day * msPerDay);
}

std::vector<std::string> labels(const CheckChart& chart)
{
    std::vector<std::string> texts;
    for (const ChartTick& tick : chart.dayTicks)
        texts.push_back(tick.label);
    return texts;
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    // The search goes on one character after the start of each match, so overlapping matches would
    // count too. The variable hides the function at() inside the loop.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

TEST(CheckChart, scoresStandOnTheScaleOf25_andDaysAlongIt)
{
    const CheckChartMargins margins{50, 10, 10, 40};
    const std::vector<CheckScore> scores{
        {1, at(2026, 2, 2), 0, 25},
        {2, at(2026, 2, 12), 25, 25},
        {3, at(2026, 3, 4), 6, 9}, // left early: 6 right still stands at 6 of the 25
    };
    // The width of 450 less 10 puts the right edge at 440, and the height of 240 less 40 puts the
    // bottom at 200. That leaves a plot 390 wide and 190 high.
    const CheckChart chart = checkChart(scores, 450, 240, utcZone(), isoDay, 60, margins);

    EXPECT_EQ(chart.plotLeft, 50);
    EXPECT_EQ(chart.plotRight, 440);
    EXPECT_EQ(chart.plotBottom, 200);
    ASSERT_EQ(chart.points.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.points[0].y, 200);
    EXPECT_DOUBLE_EQ(chart.points[1].y, 10);
    // 190 * 6 / 25 is 45.6, so the point stands at 154.4. Scaling 6 against the 9 questions asked
    // would put it much higher.
    EXPECT_DOUBLE_EQ(chart.points[2].y, 200 - 190.0 * 6 / 25);
    // Placed by their days: the first at the left, the last at the right, the second a third along.
    EXPECT_DOUBLE_EQ(chart.points[0].x, 50);
    // From 2 February to 4 March 2026 is 30 days, and the second check comes after 10 of them.
    EXPECT_DOUBLE_EQ(chart.points[1].x, 50 + 390.0 / 3);
    EXPECT_DOUBLE_EQ(chart.points[2].x, 440);
    ASSERT_EQ(chart.scoreTicks.size(), 6u);
    EXPECT_EQ(chart.scoreTicks.front().label, "0");
    EXPECT_DOUBLE_EQ(chart.scoreTicks.front().at, 200);
    EXPECT_EQ(chart.scoreTicks.back().label, "25");
    EXPECT_DOUBLE_EQ(chart.scoreTicks.back().at, 10);
    EXPECT_EQ(labels(chart), (std::vector<std::string>{"2026-02-02", "2026-02-12", "2026-03-04"}));
}

TEST(CheckChart, daysAreLabelledOnce_neverTooCloseTogether_andLocally)
{
    // Thirteen hours ahead of UTC: 20:00 on 2 March there becomes 09:00 on 3 March.
    const FixedOffsetZone auckland(13 * 3'600'000LL);
    struct Case
    {
        const char* what;
        std::vector<CheckScore> scores;
        // Points to a zone that must outlive the cases, which is why auckland is declared before
        // them.
        const TimeZone* zone;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"two checks on one day",
         {{1, at(2026, 3, 2, 9), 20, 25}, {2, at(2026, 3, 2, 15), 22, 25}},
         &utcZone(),
         {"2026-03-02"}},
        {"days too close for a label each: the first of them keeps its own",
         {{1, at(2026, 3, 1), 20, 25}, {2, at(2026, 3, 2), 21, 25}, {3, at(2026, 4, 30), 22, 25}},
         &utcZone(),
         {"2026-03-01", "2026-04-30"}},
        {"the latest day keeps its label over the one before it",
         {{1, at(2026, 3, 1), 20, 25}, {2, at(2026, 4, 29), 21, 25}, {3, at(2026, 4, 30), 22, 25}},
         &utcZone(),
         {"2026-03-01", "2026-04-30"}},
        {"the evening's check in UTC is the next morning's in New Zealand",
         {{1, at(2026, 3, 2, 20), 20, 25}},
         &auckland,
         {"2026-03-03"}},
        {"one check stands in the middle", {{1, at(2026, 3, 2), 20, 25}}, &utcZone(), {"2026-03-02"}},
    };
    for (const Case& c : cases) {
        // Labels must stand at least 80 apart. With 60 days across a chart 400 wide, a day is less
        // than 7, so neighbouring days cannot both be labelled. The first and the latest day win
        // over those between.
        const CheckChart chart = checkChart(c.scores, 400, 200, *c.zone, isoDay, 80);
        EXPECT_EQ(labels(chart), c.labels) << c.what;
        for (std::size_t i = 1; i < chart.dayTicks.size(); ++i) {
            // Measured between the centres of the labels and not between the ticks, because labels
            // at the chart's ends are moved inwards.
            EXPECT_GE(dayLabelCentre(chart, chart.dayTicks[i]) - dayLabelCentre(chart, chart.dayTicks[i - 1]), 80)
                << c.what;
        }
    }
    const CheckChart one = checkChart({{1, at(2026, 3, 2), 20, 25}}, 400, 200, utcZone(), isoDay, 80);
    ASSERT_EQ(one.points.size(), 1u);
    // With a single check there is no span of days to place it along, so it stands halfway between
    // the plot's edges.
    EXPECT_DOUBLE_EQ(one.points[0].x, (one.plotLeft + one.plotRight) / 2);
}

TEST(CheckChart, scoresInWords_areTheLatestNewestFirst)
{
    const std::vector<CheckScore> scores{
        {1, at(2026, 2, 2), 12, 25},
        {2, at(2026, 2, 24), 18, 25},
        {3, at(2026, 3, 3), 21, 25},
    };
    EXPECT_EQ(checkScoresWords(scores, utcZone()), "Times tables check: 21 out of 25 on 2026-03-03, 18 out of 25 on "
                                                   "2026-02-24, 12 out of 25 on 2026-02-02");
    // The limit of 2 keeps the newest two and drops the oldest, although the list itself starts
    // with the oldest.
    EXPECT_EQ(checkScoresWords(scores, utcZone(), englishWording(), 2),
              "Times tables check: 21 out of 25 on 2026-03-03, 18 out of 25 on 2026-02-24");
    // The words give the score out of the questions asked, 9, whereas the chart measures every
    // score against 25.
    EXPECT_EQ(checkScoresWords({{4, at(2026, 3, 3), 6, 9}}, utcZone()), "Times tables check: 6 out of 9 on 2026-03-03");
    // No scores give an empty text, without even the leading "Times tables check".
    EXPECT_EQ(checkScoresWords({}, utcZone()), "");
}

TEST(CheckScoresSection, aChartForSeveralChecks_aSentenceForOne_nothingForNone)
{
    ReportInput input;
    EXPECT_EQ(checkScoresSection(input), "");

    input.checks = {{1, at(2026, 3, 3), 21, 25}};
    const std::string one = checkScoresSection(input);
    EXPECT_NE(one.find("<h2>Times tables check scores</h2>"), std::string::npos) << one;
    EXPECT_NE(one.find("<p>Times tables check: 21 out of 25 on 2026-03-03</p>"), std::string::npos) << one;
    EXPECT_EQ(one.find("<svg"), std::string::npos) << "one point is no line over time";

    // Put in front because the list runs from oldest to newest. Its id is the higher one, so the
    // order expected below follows the days and not the ids.
    input.checks.insert(input.checks.begin(), CheckScore{2, at(2026, 2, 24), 18, 25});
    const std::string two = checkScoresSection(input);
    EXPECT_EQ(occurrences(two, "<svg"), 1u);
    EXPECT_EQ(occurrences(two, "<circle"), 2u);
    // The drawing carries the same sentence as its label, so the scores can be read without seeing
    // the chart.
    EXPECT_NE(two.find("aria-label=\"Times tables check: 21 out of 25 on 2026-03-03, 18 out of 25 on 2026-02-24\""),
              std::string::npos)
        << two;
    EXPECT_NE(two.find(">Questions right</text>"), std::string::npos) << "the axes in words";
    EXPECT_NE(two.find(">Day of the check</text>"), std::string::npos);
    EXPECT_NE(two.find("<title>18 / 25</title>"), std::string::npos) << "each point's score";
    // The days at the chart's two ends are moved inwards from their ticks, so that both stay whole:
    // the report gives a day 170 of its 640 wide.
    EXPECT_NE(two.find("<text x=\"85.0\" y=\"196.0\" text-anchor=\"middle\">2026-02-24</text>"), std::string::npos)
        << two;
    // Half of a label's 170 is 85, so the first label is centred at 85 and the last at 640 - 85 =
    // 555.
    EXPECT_NE(two.find("<text x=\"555.0\" y=\"196.0\" text-anchor=\"middle\">2026-03-03</text>"), std::string::npos)
        << two;
}
