// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Every text the core composes for people is put together from these words. The core knows
// them in English (englishWording(), the program's own texts); the platform layer hands in the
// user's language through the same interface, from Qt's translations.
//
// To add a text: give it an id here and its row in the table of Wording.cpp. The compiler checks
// that every id has its row; lupdate collects the row's source text for translators.
enum class Words {
    // Warnings of the drill.
    NeedANumber, // "You need to enter a number!"
    TryAgain,    // "Try Again!"

    // Counted: %n stands for the count, and each language has its own plural forms.
    Minutes,    // "1 minute", "2 minutes"
    Seconds,    // "1 second", "2 seconds"
    ExtraTries, // "1 extra try", "2 extra tries"
    MoreMisses, // the last line of a long list of missed facts: "and 3 more"

    // Patterns: %1, %2, %3 stand for the pieces the core puts in; "\n" breaks a line.
    ResultText,  // the results message: %1 minutes, %2 seconds, %3 extra tries
    SpokenClock, // the clock for screen readers: %1 minutes, %2 seconds
    SpokenPlus,  // the questions for screen readers: "%1 plus %2", %1 and %2 the numbers
    SpokenMinus,
    SpokenTimes,
    SpokenDividedBy,
    SpokenMiss,        // a missed fact read aloud: "%1 is %2", %1 the question in words, %2 its answer
    SpokenMissList,    // the missed facts read so far, %1, and the next one, %2: "%1, %2"
    SpokenMissListEnd, // the missed facts read so far, %1, and "and 3 more", %2: "%1, %2"

    // The level options of the setup screens.
    Numbers1To5,
    Numbers1To10,
    Numbers1To12,
    Numbers1To20,

    // A fact's standing, in the progress grid and the report: "7 times 8: fluent".
    StatusFluent,
    StatusSlow,
    StatusMissed,
    StatusNotYetAsked,
    CellName, // %1 the fact in words, %2 its standing

    // The counts above a grid, counted: "12 fluent", joined by CountsLine: "%1, %2, %3, %4".
    CountFluent,
    CountSlow,
    CountMissed,
    CountNotYetAsked,
    CountsLine,

    // The drills list: the table, its range, its order, and a note on drills out of the common.
    TableAddition,
    TableSubtraction,
    TableMultiplication,
    TableDivision,
    UpTo, // "up to %1"
    OrderInOrder,
    OrderRandom,
    NotePractice,
    NoteReview,
    NoteLeftEarly,
    // The times tables check's row.
    TableCheck,     // "Times tables check", in place of the table
    CheckScoreCell, // its score on the scores' chart: "%1 / %2", %1 right, %2 asked
    NoteCheckScore, // its score, a note in the drills list: "%1 out of %2", %1 right, %2 asked

    // The chart of drill times, in words: %1 the first time, %2 the best, %3 the latest.
    ChartSummary,
    ChartEmpty,
    // The chart of the times tables check's scores, and the scores in words.
    CheckChartTitle,  // its heading
    CheckAxisScore,   // up the side: the questions right
    CheckAxisDate,    // along the bottom
    CheckScoreOnDay,  // "%1 out of %2 on %3", %1 right, %2 asked, %3 the day
    CheckScoresWords, // "Times tables check: %1", %1 the latest scores, newest first

    // The saved report.
    ReportTitle,    // "Numbrio: %1's progress", %1 the player
    ReportWritten,  // "Written %1", %1 the date
    ReportDrills,   // the heading of the drills
    ReportNoDrills, // where there are none
    ReportChart,    // the heading of one chart: "%1 up to %2", %1 the table, %2 the top number
    // The report for a meeting: its weeks, its drills day by day, its grids read in words, its charts.
    ReportCovers,         // "%1 to %2", the first and the last day the report covers
    ReportPageHead,       // the head of every printed page: "%1 · %2", %1 the player, %2 the days covered
    ReportDayLine,        // a day of drills: "%1: %2, %3; %4", the day, "3 drills", "12 minutes", the tables
    ReportNoDrillsWithin, // "No drills from %1 to %2."
    ReportNoGrids,        // where no table was practised in the weeks covered
    ReportReadSubtraction,
    ReportReadDivision,
    ReportChartOneDay, // a chart of one day only, in words: %1 the day, %2 the chart's summary
    ChartAxisTime,     // the charts' axes
    ChartAxisDay,
    ReportRetentionNoneWithin, // no fluent fact re-checked after a long rest in the days covered

    CountDrills, // counted: "1 drill", "2 drills"

    // Review: facts that come back on a later day.
    TodaysReview,   // counted, the greeting: "Welcome back! Today's review: 10 facts."
    CountDueToday,  // counted, above the grid: "4 due today"
    CountsAndDue,   // above the grid: %1 the standings' counts, %2 "4 due today"
    CellDueToday,   // a cell due for review read aloud: %1 "7 times 8: slow"
    LegendDueToday, // the legend of the grid's marks: "due today"
    CellComesBack,  // a cell read aloud and its tooltip: %1 "7 times 8: fluent", %2 the day it comes back
    CellNotSet,     // a cell of a table not set for the child: %1 "7 times 8: fluent"
    DueInAll,       // counted, for the adult: every fact due today, in all operations
    ReviewLeft,     // counted, on the drill screen during a review: "3 left"

    // What a drill or a review grew, beneath the results: facts joined into one list.
    NewFluent,    // "New: %1 came quick and clean", %1 "7 × 8 and 6 × 9"
    ReviewPraise, // the end of a review: %1 the facts that came back quick and clean
    ReviewDone,   // the end of a review where none came back quick and clean
    ListAnd,      // the last of a list: "%1 and %2"
    ListComma,    // the list so far and the next: "%1, %2"
    MoreFacts,    // counted, the end of a long list: "5 more"

    // The record's own retention figure: fluent facts re-checked after a long rest.
    Retention,     // counted: %n fluent facts re-checked after two weeks or more, %1 of them stayed fluent
    RetentionNone, // no fluent fact has rested that long yet

    // The adult's PIN after five wrong ones: %1 the time left, "1 minute" or "40 seconds".
    PinWait,
    // The class's standing, for the teacher: a row for each child, a column for each table.
    ClassTableAddition,       // a table of the class's heat map, read aloud: "%1 plus table", %1 the table
    ClassTableSubtraction,    // "%1 minus table"
    ClassTableMultiplication, // "%1 times table"
    ClassTableDivision,       // "%1 division table"
    ClassCellName,            // counted: "%1, %2: %3 of %n fluent", %1 the child, %2 the table, %3 the fluent facts
    ClassColumnChild,         // the heading of the children's names
    ClassColumnLastPractised, // the heading of the day each child last practised
    ClassColumnThisWeek,      // the heading of the minutes each child practised this week
    ClassNeverPractised,      // a child without a drill: "never"
    ClassLastPractisedName,   // read aloud: "%1, last practised: %2", %1 the child, %2 the day or "never"
    ClassThisWeekName,        // read aloud: "%1, this week: %2", %1 the child, %2 "25 minutes"
    ClassReportTitle,         // the class report's title
    ClassLegend,              // before the colours of the heat map
    ClassShareRange,          // a colour of the heat map: "%1–%2 %", a share of a table's facts
    ClassShareExact,          // a colour of the heat map: "%1 %"
    // Each child's latest times tables check.
    ClassColumnLatestCheck, // the heading
    ClassNoCheck,           // a child without a check yet
    ClassLatestCheckName,   // read aloud: "%1, latest times tables check: %2", %1 the child, %2 "21 out of 25 on..."

    // The times tables check (added with it).
    CheckTimeLeft, // counted, read aloud when asked: "5 seconds left"

    // The summary a parent reads first, above Progress and the report (added with it).
    Hours,            // counted: "1 hour", "2 hours"
    HoursAndMinutes,  // a time practised: %1 "2 hours", %2 "5 minutes"
    SummaryPractised, // counted: %n of the last 14 days practised, %1 the time in all
    SummaryNotPractised,
    SummaryFluent,      // counted: %1 "Multiplication", %n fluent facts now, %2 two weeks before
    SummaryNext,        // %1 the facts, "7 × 8, 6 × 7 and 9 × 4"
    SummaryNothingNext, // no fact needs practice
    LegendFluent,       // the standings in words: %1 the player's threshold, "6 seconds"
    LegendSlow,
    LegendMissed,
    LegendNotYetAsked,
    LegendDue, // %1 the due mark

    Count // not words: the number of ids above, so the table and a test can walk them all
};
inline constexpr std::size_t wordsCount = static_cast<std::size_t>(Words::Count);

// The words as translators see them: the English source text, the comment that tells where it
// stands, in the context that Qt's translations file it under. Counted words have one source
// text for every plural form: "%n minute(s)".
struct WordsSource
{
    const char* context;
    const char* text;
    const char* comment;
};

// The source of these words. Throws std::out_of_range for a value that is no id.
const WordsSource& sourceOf(Words words);

class Wording
{
public:
    virtual ~Wording() = default;

    // The words in this language.
    virtual std::string text(Words words) const = 0;
    // Counted words in the form for `count`, with the count written in.
    virtual std::string counted(Words words, long long count) const = 0;
    // A calendar day (days since 1970-01-01) as this language writes a date: "2026-12-22" unless
    // the platform knows better.
    virtual std::string dayText(std::int64_t day) const;
};

// The program's own texts, in English.
const Wording& englishWording();

// Items as one list in the wording's language: "7", "7 and 8", "7, 8 and 9" (ListComma, ListAnd).
std::string joinedList(const std::vector<std::string>& items, const Wording& wording);

// The pattern with %1, %2... replaced by the pieces in that order, in one pass, so a piece
// that itself holds "%2" stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces);
