// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/FluencyGrid.h"

#include <gtest/gtest.h>

#include <set>

using namespace std::chrono_literals;

namespace {

// Checks the grid of an operation's facts: how large it is, which fact stands in which cell, each
// cell's standing and review day, and the words and marks shown for them. The tests build a map
// from facts to attempts out of three sample attempts, pass it to fluencyGrid and read cells back
// by table and number. Rows start at table 2 and columns at number 1, so a cell is found at
// rows[table - 2][number - 1]. The sample attempts all carry moment 0, which makes 1 January 1970
// the day from which reviews are reckoned.
Attempt quick()
{
    return {0, 1500ms, 0};
}
// Too long for the default threshold but within the gentle one of 6 s, so the same attempts can
// give two different standings.
Attempt slow()
{
    return {0, 5000ms, 0};
}
// As fast as quick(), so that the wrong answers alone make the difference.
Attempt wrong()
{
    return {2, 1500ms, 0};
}

// Sets the two fields that the top number depends on in these cases and leaves the others at their
// defaults.
DrillSummary drillOf(const char* operation, int top)
{
    DrillSummary drill;
    drill.start.operation = operation;
    drill.start.topNumber = top;
    return drill;
}

} // namespace

TEST(FluencyGrid, topNumberIsTheLargestDrilledKeptWithin10And20)
{
    const struct
    {
        std::vector<DrillSummary> drills;
        int top;
    } cases[] = {
        {{}, 10},
        {{drillOf("multiply", 5)}, 10},
        {{drillOf("multiply", 12), drillOf("multiply", 5)}, 12},
        {{drillOf("multiply", 12), drillOf("add", 20)}, 12}, // another operation's drills do not count
        {{drillOf("multiply", 25)}, 20},
    };
    // The largest number drilled is found first and then brought into the range: no drill or a 5
    // gives 10, and 25 gives 20. A smaller drill listed after a 12 does not lower it.
    for (const auto& c : cases)
        EXPECT_EQ(gridTopNumber(c.drills, "multiply"), c.top);
}

// Every table from 2 to the top number is a row, every other number a column, and each cell is
// the fact the drill asks there, the answer included.
TEST(FluencyGrid, laysOutTheFactsAsTheDrillAsksThem)
{
    const struct
    {
        const char* operation;
        int row;    // the table
        int column; // the other number
        // Subtraction and division are built backwards so that the column is the answer: table 5
        // with number 7 gives 12 - 5 = 7, and table 4 with number 5 gives 20 / 4 = 5.
        Fact fact;
    } cases[] = {
        {"multiply", 7, 8, {7, "X", 8, 56}}, {"multiply", 2, 1, {2, "X", 1, 2}},     {"add", 3, 4, {3, "+", 4, 7}},
        {"add", 12, 12, {12, "+", 12, 24}},  {"subtract", 5, 7, {12, "-", 5, 7}},    {"subtract", 2, 1, {3, "-", 2, 1}},
        {"divide", 4, 5, {20, "/", 4, 5}},   {"divide", 12, 12, {144, "/", 12, 12}},
    };
    for (const auto& c : cases) {
        const FluencyGrid grid = fluencyGrid(c.operation, 12, {}, defaultFluencyThreshold);
        // Asserted before any indexing, since a grid with fewer rows would be read out of range
        // below.
        ASSERT_EQ(grid.rows.size(), 11u) << c.operation << ": tables 2 to 12";
        ASSERT_EQ(grid.rows.front().size(), 12u) << c.operation << ": numbers 1 to 12";
        EXPECT_EQ(grid.rows[c.row - 2][c.column - 1].fact, c.fact) << c.operation;
    }
}

TEST(FluencyGrid, eachCellHasItsFactsStandingUnderThePlayersThreshold)
{
    const std::map<Fact, std::vector<Attempt>> attempts{
        {{7, "X", 8, 56}, {quick(), quick()}},
        {{6, "X", 7, 42}, {quick(), wrong()}},
        {{9, "X", 9, 81}, {slow(), slow(), quick()}},
        {{9, "X", 8, 72}, {quick(), slow(), quick()}}, // 2 of the last 3 quick
        {{7, "X", 9, 63}, {quick(), quick(), slow(), slow()}},
    };
    const FluencyGrid grid = fluencyGrid("multiply", 10, attempts, defaultFluencyThreshold);
    // Takes the numbers as a child would say them and turns them into indices, so table 7 with
    // number 8 reads rows[5][7].
    const auto at = [&grid](int table, int number) { return grid.rows[table - 2][number - 1].status; };
    EXPECT_EQ(at(7, 8), FactStatus::Fluent);
    EXPECT_EQ(at(6, 7), FactStatus::Missed);
    // Slow, slow, quick: the latest attempt is clean, but one quick attempt of three is not
    // enough.
    EXPECT_EQ(at(9, 9), FactStatus::Slow);
    EXPECT_EQ(at(9, 8), FactStatus::Fluent);
    // Of quick, quick, slow, slow the first falls out of the last three, which leaves a single
    // quick one.
    EXPECT_EQ(at(7, 9), FactStatus::Slow) << "only the last three count";
    EXPECT_EQ(at(8, 7), FactStatus::NotYetAsked) << "7 X 8 is not 8 X 7";

    const FluencyGrid gentle = fluencyGrid("multiply", 10, attempts, newPlayerFluencyThreshold);
    EXPECT_EQ(gentle.rows[9 - 2][9 - 1].status, FactStatus::Fluent) << "5 s is within the gentle 6 s";
}

TEST(FluencyGrid, countsEachStandingOverTheWholeGrid)
{
    const std::map<Fact, std::vector<Attempt>> attempts{
        {{12, "-", 5, 7}, {wrong()}},
        {{7, "-", 3, 4}, {quick(), quick()}},
        {{4, "-", 2, 2}, {slow()}},
        {{30, "-", 5, 25}, {quick(), quick()}}, // beyond the grid: not counted
    };
    // Answered on 1 January 1970, read the next day: the missed and the slow fact are due.
    const FluencyGrid grid = fluencyGrid("subtract", 10, attempts, defaultFluencyThreshold, utcZone(), msPerDay);
    const StatusCounts counts = countStatuses(grid);
    // In order: fluent, slow, missed, not yet asked, due. Tables 2 to 10 by numbers 1 to 10 make
    // 90 cells, and three of them have attempts, which leaves 87. The fact 30 - 5 would need
    // column 25.
    EXPECT_EQ(counts, (StatusCounts{1, 1, 1, 9 * 10 - 3, 2}));
    EXPECT_EQ(countsText(counts), "1 fluent, 1 slow, 1 missed, 87 not yet asked; 2 due today");
    // 12 - 5 = 7 stands in the row of table 5 and the column of its answer, 7.
    const GridCell& missed = grid.rows[5 - 2][7 - 1];
    EXPECT_TRUE(missed.due);
    EXPECT_EQ(missed.reviewDay, 1);
    EXPECT_EQ(cellName(missed), "12 minus 5: missed, due today");
    EXPECT_EQ(cellMark(missed), "\u2717\u21bb");
    EXPECT_EQ(grid.rows[3 - 2][4 - 1].reviewDay, 0 + 4) << "fluent facts come back too, after their rest";

    // One millisecond earlier is still day 0, so the missed fact's review on day 1 has not been
    // reached.
    const FluencyGrid sameDay = fluencyGrid("subtract", 10, attempts, defaultFluencyThreshold, utcZone(), msPerDay - 1);
    EXPECT_EQ(countStatuses(sameDay).due, 0);
    EXPECT_EQ(sameDay.rows[5 - 2][7 - 1].reviewDay, 1) << "the day it comes back is known before";
    // Without the due day the second character of the mark is gone and the standing's own mark
    // remains.
    EXPECT_EQ(cellMark(sameDay.rows[5 - 2][7 - 1]), "\u2717");
}

TEST(FluencyGrid, cellsAreNamedByTheFactInWordsAndItsStanding)
{
    // A review day is a count of days since 1 January 1970. Once a cell is due, "due today" takes
    // the place of the date, and a cell without a review day is named by its standing alone.
    const struct
    {
        GridCell cell;
        const char* name;
    } cases[] = {
        {{{7, "X", 8, 56}, FactStatus::Fluent, {}, false}, "7 times 8: fluent"},
        {{{12, "-", 5, 7}, FactStatus::Missed, 20'600, false}, "12 minus 5: missed, comes back on 2026-05-27"},
        {{{3, "+", 4, 7}, FactStatus::NotYetAsked, {}, false}, "3 plus 4: not yet asked"},
        {{{20, "/", 4, 5}, FactStatus::Fluent, 20'600, false}, "20 divided by 4: fluent, comes back on 2026-05-27"},
        {{{7, "X", 8, 56}, FactStatus::Slow, 20'600, true}, "7 times 8: slow, due today"},
        {{{7, "X", 8, 56}, FactStatus::Slow, {}, false, false}, "7 times 8: slow, not set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellName(c.cell), c.name);
}

TEST(FluencyGrid, everyStandingHasAMarkOfItsOwn)
{
    // The set drops duplicates, so two standings sharing a mark would leave fewer than four
    // entries.
    const std::set<std::string_view> marks{statusMark(FactStatus::Fluent), statusMark(FactStatus::Slow),
                                           statusMark(FactStatus::Missed), statusMark(FactStatus::NotYetAsked)};
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_FALSE(marks.contains(""));
}
