// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/CalendarTime.h"
#include "core/report/CsvExport.h"
#include "core/report/DrillRowText.h"
#include "core/report/HtmlReport.h"
#include "core/report/SvgPictures.h"

#include "fakes/CommaDecimalLocale.h"
#include "fakes/CoreFakes.h"
#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Starts at 17:00 UTC on 14 March 2026. The leading 0 can stay, since the tests that need a player
// hand the id to addDrill separately.
DrillStart started(const char* operation, int top, bool inOrder, DrillKind kind = DrillKind::Tables)
{
    return {0, daysFromCivil(2026, 3, 14) * msPerDay + 17 * 3'600'000LL, operation, top, inOrder, kind};
}

} // namespace

TEST(DrillRowText, namesTheTableItsRangeOrderTimeTriesAndWhatWasUnusual)
{
    // The start's inOrder flag alone does not decide the order column: subtraction is given true
    // here and still reads as random.
    const struct
    {
        DrillSummary drill;
        // The last column joins its notes with a comma: the kind of round or a check's score comes
        // first, then "left early". A finished tables drill leaves it empty.
        DrillRowText row;
    } cases[] = {
        {{1, started("multiply", 12, true), true, true, 125s, 3},
         {"Multiplication", "up to 12", "in order", "2:05", "3", ""}},
        {{2, started("add", 20, false), true, false, 61s, 0},
         {"Addition", "up to 20", "random", "1:01", "0", "left early"}},
        {{3, started("subtract", 10, true), true, true, 9s, 0}, {"Subtraction", "up to 10", "random", "0:09", "0", ""}},
        {{4, started("divide", 5, false, DrillKind::Practice), true, false, 4s, 1},
         {"Division", "up to 5", "random", "0:04", "1", "practice, left early"}},
        // Rows recorded before practice rounds and reviews were written as random.
        {{5, started("multiply", 12, true, DrillKind::Practice), true, true, 4s, 0},
         {"Multiplication", "up to 12", "random", "0:04", "0", "practice"}},
        {{6, started("add", 10, true, DrillKind::Review), true, true, 4s, 0},
         {"Addition", "up to 10", "random", "0:04", "0", "review"}},
        // A check never asks again, so it has no extra tries; its score is its note.
        {{7, started("multiply", 12, false, DrillKind::Check), true, true, 150s, 0},
         {"Times tables check", "up to 12", "random", "2:30", "", "21 out of 25"}},
        {{8, started("multiply", 12, false, DrillKind::Check), true, false, 40s, 0},
         {"Times tables check", "up to 12", "random", "0:40", "", "6 out of 9, left early"}},
        {{9, started("multiply", 12, false, DrillKind::Check), false, false, 0s, 0},
         {"Times tables check", "up to 12", "random", "0:00", "", "left early"}},
    };
    // Scores of the checks, and one under a tables drill's id, which its row does not take.
    const std::vector<CheckScore> scores{{8, 0, 6, 9}, {7, 0, 21, 25}, {1, 0, 25, 25}};
    // The scores list drill 8 before drill 7, so a score has to be found by the drill's id and not
    // by its place. Drill 9 has no score, and its note is then just "left early".
    for (const auto& c : cases)
        EXPECT_EQ(drillRowText(c.drill, englishWording(), scores), c.row) << c.drill.id;
}

TEST(CsvExport, quotesAFieldOnlyWhenRfc4180AsksIt)
{
    const struct
    {
        const char* text;
        // A comma, a quote mark or a line break makes the field quoted, and a quote mark inside is
        // doubled: Jo "JJ" becomes "Jo ""JJ""". Letters outside ASCII pass through as they are,
        // with no quotes.
        const char* field;
    } cases[] = {
        {"Ada", "Ada"},
        {"", ""},
        {"Smith, Jo", "\"Smith, Jo\""},
        {"Jo \"JJ\"", "\"Jo \"\"JJ\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"Zoë", "Zoë"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.text), c.field);
}

TEST(CsvExport, leadsAFieldThatASpreadsheetWouldRunWithAQuoteMark)
{
    const struct
    {
        const char* text;
        // The apostrophe goes in first and the quoting is done around the result, so the HYPERLINK
        // case, which has commas and quote marks, ends up with the apostrophe inside its outer
        // quotes. The first character decides: "Mia=Bo" is unchanged, and so is a text that
        // already begins with an apostrophe.
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"http://x.example/\",\"Mia\")", "\"'=HYPERLINK(\"\"http://x.example/\"\",\"\"Mia\"\")\""},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tMia", "'\tMia"},
        {"\rMia", "\"'\rMia\""},
        {"Mia=Bo", "Mia=Bo"},
        {"'Mia", "'Mia"},
        // A sign alone, as the facts' CSV writes it, computes nothing; anything after it might.
        {"-", "-"},
        {"+", "+"},
        {"=", "'="},
        {"--", "'--"},
        {"+ ", "'+ "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

namespace {

// Two answers of Ada's in one drill, and one of another player's.
std::string adasCsv()
{
    FakeProgressRecord record;
    // The name has both a comma and quote marks, so its column has to be wrapped and its inner
    // marks doubled.
    const Player ada = record.add("Ada, \"the\" great");
    const PlayerId other = record.add("Bo").id;
    const DrillId drill = record.addDrill(ada.id, started("multiply", 12, true), 125s).id;
    const DrillId theirs = record.addDrill(other, started("add", 10, true), 30s).id;
    // The attempt holds the wrong answers, the time taken and the moment of answering: 61'000 ms
    // after midnight becomes 00:01:01 and 4250ms becomes 4.250 seconds.
    record.addAnswer(drill, {7, "X", 8, 56}, {2, 4250ms, daysFromCivil(2026, 3, 14) * msPerDay + 61'000});
    // Placed between Ada's two answers, so a row of Bo's would show up in the middle of her
    // export.
    record.addAnswer(theirs, {3, "+", 4, 7}, {0, 1000ms, 0});
    // The trailing true marks the answer as helped, which the last column writes as 1; left out,
    // as above, it is written as 0.
    record.addAnswer(drill, {2, "X", 1, 2}, {0, 900ms, daysFromCivil(2026, 3, 14) * msPerDay + 62'000, true});
    return csvExport(ada, record.drills(ada.id), record.answers(ada.id), utcZone());
}

} // namespace

TEST(CsvExport, writesAHeaderAndOneRowPerAnswerOfThePlayer)
{
    const std::string csv = adasCsv();
    EXPECT_EQ(csv, "player,drill_started_utc,operation,top_number,order,kind,drill_finished,question,answer,"
                   "wrong_answers,seconds,answered_utc,helped\r\n"
                   "\"Ada, \"\"the\"\" great\",2026-03-14T17:00:00+00:00,multiply,12,in order,tables,yes,7 X 8,56,2,"
                   "4.250,2026-03-14T00:01:01+00:00,0\r\n"
                   "\"Ada, \"\"the\"\" great\",2026-03-14T17:00:00+00:00,multiply,12,in order,tables,yes,2 X 1,2,0,"
                   "0.900,2026-03-14T00:01:02+00:00,1\r\n");

    const Player nobody{99, "Cy"};
    // Compares where the first line ends in both exports, so the header must be there, ended by a
    // line break, even when no row follows.
    EXPECT_EQ(csvExport(nobody, {}, {}, utcZone()).find("\r\n"), csv.find("\r\n"))
        << "a player with no answers: the header";
}

TEST(CsvExport, writesTheOrderByTheDrillsListsRule)
{
    const struct
    {
        DrillStart start;
        const char* order;
    } cases[] = {
        {started("multiply", 12, true), "in order"},
        {started("add", 10, false), "random"},
        {started("subtract", 10, true), "random"},
        {started("divide", 5, true), "random"},
        {started("multiply", 12, true, DrillKind::Practice), "random"},
        {started("add", 10, true, DrillKind::Review), "random"},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps the export to a header and a single row.
        FakeProgressRecord record;
        const Player ada = record.add("Ada");
        const DrillSummary drill = record.addDrill(ada.id, c.start, 9s);
        record.addAnswer(drill.id, {2, "X", 1, 2}, {0, 900ms, 0});
        const std::string csv = csvExport(ada, record.drills(ada.id), record.answers(ada.id), utcZone());
        // The 2 steps over the carriage return and line feed that end the header.
        const std::string row = csv.substr(csv.find("\r\n") + 2);
        // The commas on both sides make the search match whole columns, so a longer number or
        // another wording that merely contains the expected text does not pass.
        EXPECT_NE(row.find("," + c.start.operation + "," + std::to_string(c.start.topNumber) + "," + c.order + ","),
                  std::string::npos)
            << row;
        // The same drill goes through the on-screen row as well, so the two outputs cannot drift
        // apart in how they name the order.
        EXPECT_EQ(drillRowText(drill).order, c.order) << row;
    }
}

TEST(CsvExport, writesSecondsWithAPointUnderACommaDecimalLocale)
{
    // Has to be written before the locale changes, as it is the text to compare with. A comma as
    // decimal sign would turn 4.250 into 4,250 and split one column into two.
    const std::string inC = adasCsv();
    const CommaDecimalLocale german;
    // Without this the test would pass where the comma locale could not be set, having compared
    // two exports made under the same rules.
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    EXPECT_EQ(adasCsv(), inC);
}

TEST(CsvExport, aQuestionLeftUnansweredHasNoSeconds)
{
    FakeProgressRecord record;
    const Player ada = record.add("Ada");
    const DrillId drill = record.addDrill(ada.id, started("multiply", 12, true), 20s).id;
    // notAnsweredRight takes the place of a time. The row still gives the right answer, 2, and the
    // three wrong tries, but its seconds column is empty rather than holding a number.
    record.addAnswer(drill, {2, "X", 1, 2}, {3, notAnsweredRight, 0});

    const std::string csv = csvExport(ada, record.drills(ada.id), record.answers(ada.id), utcZone());
    EXPECT_TRUE(csv.ends_with(",2 X 1,2,3,,1970-01-01T00:00:00+00:00,0\r\n")) << csv;
}

// A drill late in the evening is on its own day, and each time says how far it was from UTC, so a
// script still has the instant: across both changes of summer time, and in zones a half or
// three quarters of an hour off, behind UTC or ahead of it.
TEST(CsvExport, writesTimesAsTheUsersClockShowedThemWithTheirOffset)
{
    const CentralEuropeZone europe;
    // Offsets are in milliseconds and negative behind UTC. The minus stands outside the brackets
    // so that it covers the half hour too: -210 minutes, not -150.
    const FixedOffsetZone newfoundland(-(3 * 60 + 30) * 60'000);
    const FixedOffsetZone nepal((5 * 60 + 45) * 60'000);
    // An offset with odd seconds, while the written form has room for hours and minutes only. The
    // expected text drops the 32 seconds from the clock as well as from the offset, so
    // 00:19:00+00:19 still names midnight UTC exactly.
    const FixedOffsetZone oldAmsterdam((19 * 60 + 32) * 1000); // 19 min 32 s, as in 1900
    // The seconds of one day fit an int; the LL makes the step to milliseconds in 64 bits.
    const auto utc = [](int month, int day, int hour, int minute, int second) {
        return daysFromCivil(2026, month, day) * msPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL;
    };
    const struct
    {
        // A reference, because the cases use zones of different types; the objects above have to
        // outlive the table.
        const TimeZone& zone;
        std::int64_t utcMs;
        // In March the clock jumps at 01:00 UTC: 00:59:30 UTC reads 01:59:30, and 40 seconds later
        // it reads 03:00:10. In October 00:30 and 01:30 UTC both read 02:30, and just the offset,
        // +02:00 or +01:00, tells them apart.
        const char* local;
    } cases[] = {
        {europe, utc(3, 29, 0, 59, 30), "2026-03-29T01:59:30+01:00"},
        {europe, utc(3, 29, 1, 0, 10), "2026-03-29T03:00:10+02:00"},
        {europe, utc(10, 25, 0, 30, 0), "2026-10-25T02:30:00+02:00"},
        {europe, utc(10, 25, 1, 30, 0), "2026-10-25T02:30:00+01:00"}, // the hour that comes twice
        {europe, utc(3, 14, 22, 45, 0), "2026-03-14T23:45:00+01:00"},
        {newfoundland, utc(1, 15, 1, 0, 0), "2026-01-14T21:30:00-03:30"},
        {nepal, utc(12, 31, 18, 20, 5), "2027-01-01T00:05:05+05:45"},
        {oldAmsterdam, utc(1, 1, 0, 0, 0), "2026-01-01T00:19:00+00:19"},
        {utcZone(), utc(1, 1, 0, 0, 0), "2026-01-01T00:00:00+00:00"},
    };
    for (const auto& c : cases) {
        FakeProgressRecord record;
        const Player ada = record.add("Ada");
        DrillStart start = started("multiply", 12, true);
        // The drill and its answer get the same instant, so the expected row carries the same text
        // in both time columns.
        start.startedUtcMs = c.utcMs;
        const DrillId drill = record.addDrill(ada.id, start, 9s).id;
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 900ms, c.utcMs});
        const std::string csv = csvExport(ada, record.drills(ada.id), record.answers(ada.id), c.zone);
        EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), "Ada," + std::string(c.local) +
                                                        ",multiply,12,in order,tables,yes,7 X 8,56,0,0.900," + c.local +
                                                        ",0\r\n");
    }
}

// Sets up one player with a small record that the report tests share: two multiplication drills on
// different days, one subtraction drill, and three answers that make 7 x 8 fluent and 12 - 5
// missed. GoogleTest builds a new fixture for each test, so a test may add drills or change the
// player without touching the others. report() turns this record into a page; tests that need
// other settings build their own ReportInput.
class HtmlReportTest : public testing::Test
{
protected:
    HtmlReportTest()
    {
        const DrillId first = record.addDrill(player.id, started("multiply", 12, true), 125s).id;
        DrillStart later = started("multiply", 12, false);
        // The second multiplication drill falls on 17 March, so that table has two days to draw a
        // chart over.
        later.startedUtcMs += 3 * msPerDay;
        record.addDrill(player.id, later, 110s);
        DrillStart minus = started("subtract", 10, false);
        // An hour after the later multiplication drill, so 17 March has two drills: 110 + 50 = 160
        // seconds, which the page rounds up to 3 minutes. Subtraction has this one day and so gets
        // a sentence instead of a chart.
        minus.startedUtcMs += 3 * msPerDay + 3'600'000;
        record.addDrill(player.id, minus, 50s);
        // Two quick answers without a mistake are what make this fact fluent; the wrong try at 12
        // - 5 below makes that one missed. All three are dated 0, so the days they come back on
        // are counted from 1 January 1970.
        record.addAnswer(first, {7, "X", 8, 56}, {0, 1000ms, 0});
        record.addAnswer(first, {7, "X", 8, 56}, {0, 1200ms, 0});
        // Recorded under the multiplication drill, yet it shows in the subtraction grid: the
        // fact's own sign decides its grid.
        record.addAnswer(first, {12, "-", 5, 7}, {1, 1200ms, 0});
    }

    std::string report()
    {
        const auto drills = record.drills(player.id);
        // The input is filled by position, here and in the tests below, so a field put in the
        // middle shifts what follows. The first 0 is the moment of writing, which the page shows
        // as 1970-01-01 00:00; the last entry is the scores of the checks.
        return htmlReport({player,
                           playerGrids(record, player, drills),
                           drills,
                           0,
                           &utcZone(),
                           "en",
                           {},
                           0,
                           {},
                           {},
                           {},
                           {},
                           false,
                           {}});
    }

    // Must stay declared above player, whose initialiser calls record.add: members are built in
    // the order they are declared.
    FakeProgressRecord record;
    // A reference to what add returned, so a test can change the player in place before it calls
    // report(). The angle brackets and the ampersand in the name make any place that forgets to
    // escape it show up.
    Player& player = record.add("<Ada & Bo>");
};

TEST_F(HtmlReportTest, isSelfContainedWithNothingToFetchOrRun)
{
    const std::string html = report();
    // "http:" also rules out a namespace address on the pictures; SVG set directly in an HTML page
    // does without one.
    for (const char* outside : {"<script", "http:", "https:", "src=", "href=", "url(", "@import", "<link", "<img",
                                "<iframe", "<object", "onload", "onclick", "onerror"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    // Searching backwards from position 0 can match at the very start only, so nothing may come
    // before the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("@page"), std::string::npos) << "printed pages have margins of their own";
}

TEST_F(HtmlReportTest, holdsTheGridsOfTheOperationsDrilledTheDaysAndTheChartsAsWordsAndSvg)
{
    const std::string html = report();
    EXPECT_NE(html.find("&lt;Ada &amp; Bo&gt;"), std::string::npos) << "the name is escaped";
    EXPECT_EQ(html.find("<Ada"), std::string::npos);
    EXPECT_NE(html.find("<h1>Numbrio: <bdi>&lt;Ada &amp; Bo&gt;</bdi>&#39;s progress</h1>"), std::string::npos)
        << "a right-to-left name cannot reorder the heading around it";
    // A title element holds plain text and no tags, so the isolating characters U+2068 and U+2069
    // do there what bdi does in the heading.
    EXPECT_NE(html.find("<title>Numbrio: \u2068&lt;Ada &amp; Bo&gt;\u2069&#39;s progress</title>"), std::string::npos)
        << "nor the title";
    EXPECT_NE(html.find("<p>2026-03-14 to 2026-03-17 \u2014 Written 1970-01-01 00:00</p>"), std::string::npos)
        << "with no days given, the drills' own";
    // Subtraction and multiplication were drilled; addition and division were not, so no empty grid.
    EXPECT_NE(html.find("<title>7 times 8: fluent, comes back on 1970-01-05</title>"), std::string::npos);
    // A missed fact comes back the day after its answer, on 2 January, while the fluent one above
    // rests until the 5th.
    EXPECT_NE(html.find("<title>12 minus 5: missed, comes back on 1970-01-02</title>"), std::string::npos);
    // A fact counts once however often it was asked: 7 x 8 has two answers and is 1 fluent. With
    // the 131 others that makes 132 facts; for subtraction below it is 1 + 89 = 90.
    EXPECT_NE(html.find("1 fluent, 0 slow, 0 missed, 131 not yet asked"), std::string::npos) << "12 x 12 grid";
    EXPECT_NE(html.find("0 fluent, 0 slow, 1 missed, 89 not yet asked"), std::string::npos);
    EXPECT_EQ(html.find("<h2>Addition</h2>"), std::string::npos);
    EXPECT_EQ(html.find("<h2>Division</h2>"), std::string::npos);
    std::size_t grids = 0;
    for (std::size_t at = html.find("<svg class=\"grid\""); at != std::string::npos;
         at = html.find("<svg class=\"grid\"", at + 1))
        ++grids;
    // One grid for each of the two operations drilled, which also catches a grid drawn without its
    // heading.
    EXPECT_EQ(grids, 2u);
    EXPECT_NE(html.find("the row is the number taken away, the column the answer. Row 5, column 7: 12 \u2212 5 = 7."),
              std::string::npos)
        << "how to read the subtraction grid, beside it";
    EXPECT_EQ(html.find("the number divided by"), std::string::npos) << "no division grid to read";
    // The drills a day at a time, newest first, with their minutes rounded up and the tables' signs.
    EXPECT_NE(html.find("<ul class=\"days\"><li>2026-03-17: 2 drills, 3 minutes; \u2212 and \u00d7</li>"
                        "<li>2026-03-14: 1 drill, 3 minutes; \u00d7</li></ul>"),
              std::string::npos);
    // A chart over days is drawn, its axes named and its dates days; one of a single day is a sentence.
    EXPECT_NE(html.find("<h3>Multiplication up to 12: drill times</h3><svg class=\"chart\""), std::string::npos);
    EXPECT_NE(html.find(">Time of the drill (minutes:seconds)</text>"), std::string::npos);
    EXPECT_NE(html.find(">Day</text>"), std::string::npos);
    EXPECT_NE(html.find(">2026-03-15</text>"), std::string::npos);
    // The first time is the 125 seconds of 14 March; the drill of 110 seconds three days later is
    // both the best and the latest.
    EXPECT_NE(html.find("First time 2:05, best 1:50, latest 1:50."), std::string::npos);
    EXPECT_NE(html.find("<h3>Subtraction up to 10: drill times</h3><p>All on 2026-03-17, so there is no chart yet. "
                        "First time 0:50, best 0:50, latest 0:50.</p>"),
              std::string::npos);
    // Looks for a second chart from just past the first. There must be none, since subtraction was
    // drilled on a single day.
    EXPECT_EQ(html.find("<svg class=\"chart\"", html.find("<svg class=\"chart\"") + 1), std::string::npos);
}

TEST_F(HtmlReportTest, coversTheDaysItIsGiven_sayingSoOnEveryPrintedPage)
{
    const auto drills = record.drills(player.id);
    // The grids come from the full record but the list of drills is left empty. The page picks its
    // grids by the drills it is given, so it shows none even though the grids hold answers.
    ReportInput input{
        player, playerGrids(record, player, drills), {}, 0, &utcZone(), "en", {}, 0, {}, {}, {}, {}, false, {}};
    input.days = ReportDays{daysFromCivil(2026, 4, 1), daysFromCivil(2026, 4, 28)};
    // Replaces the usual year-month-day dates, so the expected texts prove that the page writes
    // its days through this function. 1 April becomes "day 1" and 28 April "day 28".
    input.date = [](std::int64_t day) { return "day " + std::to_string(day - daysFromCivil(2026, 4, 1) + 1); };
    // Changes the sentence about rested facts from "yet", which speaks of the whole record, to "in
    // these weeks".
    input.retentionOfDaysOnly = true;
    const std::string html = htmlReport(input);
    EXPECT_NE(html.find("<p>No drills from day 1 to day 28.</p>"), std::string::npos);
    EXPECT_NE(html.find("<p>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</p>"),
              std::string::npos)
        << "of the days covered, not \"yet\"";
    EXPECT_NE(html.find("<p>No table was practised in these weeks, so no grid is shown.</p>"), std::string::npos);
    EXPECT_EQ(html.find("<svg"), std::string::npos) << "no empty grid, no empty chart";
    // The head of every printed page: the name and the days, in the page's top margin.
    EXPECT_NE(html.find("@page report { @top-center { content: \"\u2068\\3c Ada & Bo\\3e \u2069 \u00b7 day 1 to day "
                        "28\"; "),
              std::string::npos)
        << html;
    // The named page rule above takes effect through this page property: without it on the
    // report's block, the printed pages would not carry the heading.
    EXPECT_NE(html.find("<div class=\"report\" style=\"page: report\">"), std::string::npos);
}

TEST(HtmlReport, writesTextAsACssStringThatNothingInItCanEnd)
{
    const struct
    {
        const char* text;
        // Special characters become a backslash, their hexadecimal code and a space that ends the
        // code. The space matters: in a\b the next letter is itself a hexadecimal digit, so \5cb
        // would be read as one other character, while \5c b is a backslash and a b. Escaping the
        // angle brackets keeps a name from closing the style element the string stands in.
        const char* css;
    } cases[] = {
        {"Ada", "\"Ada\""},
        {"", "\"\""},
        {"Jo \"JJ\"", "\"Jo \\22 JJ\\22 \""},
        {"a\\b", "\"a\\5c b\""},
        {"</style><script>", "\"\\3c /style\\3e \\3c script\\3e \""},
        {"two\nlines", "\"two\\a lines\""},
        {"Zoë", "\"Zoë\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cssString(c.text), c.css) << c.text;
}

TEST_F(HtmlReportTest, writesItsPicturesWithDecimalPointsUnderACommaDecimalLocale)
{
    const std::string inC = report();
    // Makes sure there are decimals to go wrong. In a viewBox a comma separates numbers, so 440,0
    // would be read as two of them.
    ASSERT_NE(inC.find("viewBox=\"0 -16.0 440.0 192.0\""), std::string::npos) << "the chart's numbers have decimals";
    const CommaDecimalLocale german;
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    EXPECT_EQ(report(), inC);
}

TEST_F(HtmlReportTest, aCheckShowsItsScoreInItsRow_andTheScoresFollowTheDrillCharts)
{
    // Days after 14 March, and how many of three questions are right: 2 on the 19th and 3 on the
    // 23rd.
    for (const auto& [day, right] : {std::pair{5, 2}, std::pair{9, 3}}) {
        DrillStart check = started("multiply", 12, false, DrillKind::Check);
        check.startedUtcMs += day * msPerDay;
        const DrillId id = record.addDrill(player.id, check, 150s).id;
        // Asks 2 x 9, 3 x 9 and 4 x 9. The first ones, as many as the pair says, are answered
        // cleanly; with 2 right, the last gets a wrong try and no right answer.
        for (int question = 0; question < 3; ++question)
            record.addAnswer(id, {question + 2, "X", 9, (question + 2) * 9},
                             question < right ? Attempt{0, 2000ms, 0} : Attempt{1, notAnsweredRight, 0});
    }
    // Read after the checks were added, so that the list, the grids and the scores all include
    // them.
    const auto drills = record.drills(player.id);
    const ReportInput input{
        player, playerGrids(record, player, drills),   drills, 0, &utcZone(), "en", {}, 0, {}, {}, {}, {},
        false,  checkScores(record, player.id, drills)};
    const std::string html = htmlReport(input);

    const auto drillChart = html.find("First time 2:05, best 1:50, latest 1:50.");
    const auto scores = html.find("<h2>Times tables check scores</h2>");
    ASSERT_NE(scores, std::string::npos) << html;
    // A chart that is missing would fail here too, as its position would then be npos, the largest
    // value.
    EXPECT_LT(drillChart, scores);
    EXPECT_LT(scores, html.find("<ul class=\"days\">")) << "the scores come before the days";
    // The newest check comes first, although the older one was recorded first.
    EXPECT_NE(html.find("Times tables check: 3 out of 3 on 2026-03-23, 2 out of 3 on 2026-03-19"), std::string::npos);
    const CommaDecimalLocale german;
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    EXPECT_EQ(htmlReport(input), html) << "the scores' chart writes its numbers with points";
}

TEST_F(HtmlReportTest, marksAndCountsTheFactsDueOnTheDayItIsWritten)
{
    // The answers are dated 1 January 1970; written the next day, the missed fact is due.
    const auto drills = record.drills(player.id);
    // The moment is given twice, to the grids and to the page, and the two must agree: the grids
    // decide what is due, the page says when it was written. One day on is 2 January, when 12 - 5
    // is due and 7 x 8, resting until the 5th, is not.
    const std::string html = htmlReport({player,
                                         playerGrids(record, player, drills, utcZone(), msPerDay),
                                         drills,
                                         msPerDay,
                                         &utcZone(),
                                         "en",
                                         {},
                                         0,
                                         {},
                                         {},
                                         {},
                                         {},
                                         false,
                                         {}});
    EXPECT_NE(html.find("<title>12 minus 5: missed, due today</title>"), std::string::npos);
    EXPECT_NE(html.find("0 fluent, 0 slow, 1 missed, 89 not yet asked; 1 due today"), std::string::npos);
    // The mark for due is added after the mark for missed, so the picture still shows how the fact
    // stands.
    EXPECT_NE(html.find("\u2717\u21bb</text>"), std::string::npos) << "the mark in the grid's picture";
    EXPECT_NE(html.find("~\u21bb</span> due today"), std::string::npos) << "and in the legend";
    EXPECT_NE(report().find("0 fluent, 0 slow, 1 missed, 89 not yet asked; 0 due today"), std::string::npos)
        << "the day of the answers: nothing due yet";
}

TEST_F(HtmlReportTest, tellsTheAdultWhatIsDueInAllAndHowWellFluentFactsLastedARest)
{
    const auto drills = record.drills(player.id);
    const struct
    {
        std::size_t due;
        // First the fluent facts asked again after a rest, then those that stayed fluent: 20 and
        // 18. With none asked again the page has a sentence of its own instead of "0 of 0".
        Retention retention;
        const char* dueLine;
        const char* keptLine;
    } cases[] = {
        {0,
         {},
         "<p>Due for review today: 0 facts in all.</p>",
         "<p>No fluent fact has been re-checked after a rest of two weeks yet.</p>"},
        {1,
         {20, 18},
         "<p>Due for review today: 1 fact in all.</p>",
         "<p>Kept after a rest of two weeks or more: 18 of 20 fluent facts re-checked stayed fluent.</p>"},
    };
    for (const auto& c : cases) {
        ReportInput input{
            player, playerGrids(record, player, drills), drills, 0, &utcZone(), "en", {}, 0, {}, {}, {}, {}, false, {}};
        // The page prints the number it is handed and does not count for itself: nothing in these
        // grids is due at time 0, yet the second case expects 1 fact. That case also checks the
        // singular.
        input.dueToday = c.due;
        input.retention = c.retention;
        const std::string html = htmlReport(input);
        EXPECT_NE(html.find(c.dueLine), std::string::npos) << c.due;
        EXPECT_NE(html.find(c.keptLine), std::string::npos) << c.due;
    }
}

TEST_F(HtmlReportTest, fadesTheFactsOfTablesNotSetForTheChild)
{
    // Sets the 7 times table alone. 3 x 7 belongs to it from either side, 3 x 4 does not and is
    // faded, and subtraction, for which nothing is set, keeps its full strength.
    player.tables = {{"multiply", {7}}};
    const std::string html = report();
    EXPECT_NE(html.find("<g><title>7 times 8: fluent, comes back on 1970-01-05</title>"), std::string::npos);
    EXPECT_NE(html.find("<g><title>3 times 7: not yet asked</title>"), std::string::npos) << "both orders";
    EXPECT_NE(html.find("<g opacity=\"0.4\"><title>3 times 4: not yet asked, not set</title>"), std::string::npos);
    EXPECT_NE(html.find("<g><title>5 minus 3: not yet asked</title>"), std::string::npos) << "another operation's own";
}

TEST_F(HtmlReportTest, opensWithTheSummaryTheDaysAsSquaresAndTheStandingsInWordsBesideTheirMarks)
{
    const auto drills = record.drills(player.id);
    ReportInput input;
    input.player = player;
    input.grids = playerGrids(record, player, drills);
    input.drills = drills;
    PracticeSummary summary;
    // Days 0, 3, 6, 9 and 12 get a minute each, which makes the five days and five minutes entered
    // below. The summary is put together by hand, so these figures have to be kept in step.
    for (std::int64_t day = 0; day < summaryDays; ++day)
        summary.days.push_back({day, day % 3 == 0 ? 60'000ms : 0ms});
    summary.daysPractised = 5;
    summary.timePractised = 300'000ms;
    // 34 fluent now and 28 two weeks ago. The record itself has a single fluent multiplication
    // fact, so the page must be taking these numbers from the summary.
    summary.operations = {{"multiply", 34, 28, 132}};
    summary.nextToPractise = {{7, "X", 8, 56}};
    input.summary = summary;
    const std::string html = htmlReport(input);
    // Later searches start from here, so a matching text higher up the page cannot satisfy them.
    const std::size_t opening = html.find("<section class=\"summary\">");
    ASSERT_NE(opening, std::string::npos);
    EXPECT_LT(opening, html.find("<svg class=\"grid\"")) << "above the grids";
    EXPECT_NE(html.find("<p>Practised on 5 of the last 14 days, 5 minutes in all.</p>", opening), std::string::npos);
    EXPECT_NE(html.find("<li>Multiplication: 34 fluent (28 two weeks ago)</li>", opening), std::string::npos);
    EXPECT_NE(html.find("<p>Next to practise: 7\u00a0\u00d7\u00a08</p>", opening), std::string::npos);
    // A square a day, filled on the five days practised, the strip read aloud as the sentence above.
    const std::size_t strip = html.find(
        "<p class=\"strip\" role=\"img\" aria-label=\"Practised on 5 of the last 14 days, 5 minutes in all.\">");
    ASSERT_NE(strip, std::string::npos);
    // Cut at the end of the strip's paragraph, so that spans further down the page are not counted
    // as squares.
    const std::string squares = html.substr(strip, html.find("</p>", strip) - strip);
    // A practised day has the colour the grid gives a fluent fact; a span that does not open this
    // way is counted as empty. Of 14 days, 5 are filled and 9 are not.
    const std::string practised = "<span style=\"background:" + std::string(statusColour(FactStatus::Fluent));
    std::size_t filled = 0;
    std::size_t empty = 0;
    for (std::size_t at = squares.find("<span"); at != std::string::npos; at = squares.find("<span", at + 1)) {
        if (squares.compare(at, practised.size(), practised) == 0)
            ++filled;
        else
            ++empty;
    }
    EXPECT_EQ(filled, 5u);
    EXPECT_EQ(empty, 9u);
    // Each standing in a sentence, beside the colour and mark the grid shows it with.
    EXPECT_NE(
        html.find("<li><span class=\"swatch\" style=\"background:" + std::string(statusColour(FactStatus::Missed)) +
                  "\">" + std::string(statusMark(FactStatus::Missed)) + "</span> Missed:"),
        std::string::npos);
    EXPECT_EQ(html.find("<p class=\"legend\">"), std::string::npos) << "the marks are not explained twice";
    // The summary is optional, and the same input without it must bring the legend back, or the
    // marks in the grids would go unexplained.
    input.summary.reset();
    EXPECT_NE(htmlReport(input).find("<p class=\"legend\">"), std::string::npos) << "without a summary, the marks";
}
