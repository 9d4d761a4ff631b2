// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/Wording.h"

#include "core/record/CalendarTime.h"

#include <array>

namespace {

// lupdate reads these two as Qt's QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP3 (told so by the
// translations' build), so the source texts below are the ones translators see; the core itself
// has no Qt.
constexpr WordsSource wordsSource(const char* context, const char* text, const char* comment)
{
    // The values are matched by position to the fields of WordsSource. All three parameters have
    // the same type, so two swapped arguments would compile without a warning, and translators
    // would see a note where the text belongs.
    return {context, text, comment};
}

constexpr WordsSource countedWordsSource(const char* context, const char* text, const char* comment)
{
    // At run time this gives the same record as wordsSource, so nothing in a row remembers which
    // of the two made it. The difference is for the translators' tool: a text marked here is
    // offered with one form for each plural of the target language, one marked with wordsSource
    // has a single form. A text that is asked for through counted() therefore belongs here.
    return {context, text, comment};
}

// One entry of the table, in one of two shapes. With id and source alone, the source text is the
// English as well: "Try Again!", or "%n fluent", which reads the same for every count. With `one`
// and `many` added, the source ("%n minute(s)") is what translators see, and English shows the two
// forms instead. The forms are given together or not at all: text() looks at `one` alone, and
// counted() at `many`.
struct Row
{
    // Repeats the row's own place in the table. Lookups go by position and do not read it; it is
    // there so that oneRowPerIdInOrder can compare the two.
    Words words;
    WordsSource source; // also the English, unless the English of counted words differs from it
    // Counted words that English says in two ways: the singular, and the plural for every other count.
    std::string_view one = {};
    // Empty means that English has no separate plural, and counted() then uses the text() form for
    // every count.
    std::string_view many = {};
};

// "Numbers 1- 12" lacks the blank of the other captions; the screens show it as it stands.
constexpr std::array<Row, wordsCount> rows{{
    {Words::NeedANumber,
     wordsSource("Wording", "You need to enter a number!", "warning: the answer is empty or not a number")},
    {Words::TryAgain, wordsSource("Wording", "Try Again!", "warning: the answer is wrong")},
    {Words::Minutes, countedWordsSource("Wording", "%n minute(s)", "a time: \"1 minute\", \"2 minutes\""), "%n minute",
     "%n minutes"},
    {Words::Seconds, countedWordsSource("Wording", "%n second(s)", "a time: \"1 second\", \"2 seconds\""), "%n second",
     "%n seconds"},
    {Words::ExtraTries,
     countedWordsSource("Wording", "%n extra try(s)",
                        "the wrong answers of a drill: \"1 extra try\", \"2 extra tries\""),
     "%n extra try", "%n extra tries"},
    {Words::MoreMisses,
     countedWordsSource("Wording", "and %n more",
                        "the last line under a list of missed facts such as \"7 X 8 = 56\", counting the "
                        "ones not listed (always 2 or more); also read aloud at the end of the list")},
    {Words::ResultText,
     wordsSource("Wording", "It took you %1 and %2\nand %3\nto complete your Numbrio.",
                 "the results screen, three lines: %1 \"2 minutes\", %2 \"5 seconds\", %3 \"1 extra try\"")},
    {Words::SpokenClock,
     wordsSource("Wording", "%1 %2", "the clock, read to a blind child: %1 \"1 minute\", %2 \"15 seconds\"")},
    {Words::SpokenPlus, wordsSource("Wording", "%1 plus %2", "a question read aloud: 5 + 1")},
    {Words::SpokenMinus, wordsSource("Wording", "%1 minus %2", "a question read aloud: 9 - 2")},
    {Words::SpokenTimes, wordsSource("Wording", "%1 times %2", "a question read aloud: 7 X 8")},
    {Words::SpokenDividedBy, wordsSource("Wording", "%1 divided by %2", "a question read aloud: 12 / 3")},
    {Words::SpokenMiss,
     wordsSource("Wording", "%1 is %2", "a missed fact with its answer, read aloud: %1 \"7 times 8\", %2 \"56\"")},
    {Words::SpokenMissList,
     wordsSource("Wording", "%1, %2",
                 "the missed facts read aloud as one sentence: %1 the facts so far, %2 the next one")},
    {Words::SpokenMissListEnd,
     wordsSource("Wording", "%1, %2",
                 "the end of the missed facts read aloud: %1 the facts so far, %2 \"and 3 more\"")},
    {Words::Numbers1To5, wordsSource("Wording", "Numbers 1 - 5", "a level: the tables up to 5")},
    {Words::Numbers1To10, wordsSource("Wording", "Numbers 1 - 10", "a level: the tables up to 10")},
    {Words::Numbers1To12,
     wordsSource("Wording", "Numbers 1- 12", "a level: the tables up to 12 (the English lacks a blank)")},
    {Words::Numbers1To20, wordsSource("Wording", "Numbers 1 - 20", "a level: the tables up to 20")},
    {Words::StatusFluent,
     wordsSource("Wording", "fluent", "a fact's standing: answered right at once, quickly, lately")},
    {Words::StatusSlow, wordsSource("Wording", "slow", "a fact's standing: right, but not yet quick")},
    {Words::StatusMissed, wordsSource("Wording", "missed", "a fact's standing: wrong at its latest try")},
    {Words::StatusNotYetAsked, wordsSource("Wording", "not yet asked", "a fact's standing: never asked")},
    {Words::CellName,
     wordsSource("Wording", "%1: %2",
                 "a cell of the progress grid read aloud: %1 \"7 times 8\", %2 its standing \"fluent\"")},
    {Words::CountFluent, countedWordsSource("Wording", "%n fluent", "above the grid: how many facts are fluent")},
    {Words::CountSlow, countedWordsSource("Wording", "%n slow", "above the grid: how many facts are slow")},
    {Words::CountMissed, countedWordsSource("Wording", "%n missed", "above the grid: how many facts are missed")},
    {Words::CountNotYetAsked,
     countedWordsSource("Wording", "%n not yet asked", "above the grid: how many facts were never asked")},
    {Words::CountsLine,
     wordsSource("Wording", "%1, %2, %3, %4",
                 "above the grid: %1 \"3 fluent\", %2 \"1 slow\", %3 \"2 missed\", %4 \"94 not yet asked\"")},
    {Words::TableAddition, wordsSource("Wording", "Addition", "a table in the drills list")},
    {Words::TableSubtraction, wordsSource("Wording", "Subtraction", "a table in the drills list")},
    {Words::TableMultiplication, wordsSource("Wording", "Multiplication", "a table in the drills list")},
    {Words::TableDivision, wordsSource("Wording", "Division", "a table in the drills list")},
    {Words::UpTo, wordsSource("Wording", "up to %1", "the numbers of a drill: %1 its top number")},
    {Words::OrderInOrder, wordsSource("Wording", "in order", "the order of a drill's questions")},
    {Words::OrderRandom, wordsSource("Wording", "random", "the order of a drill's questions")},
    {Words::NotePractice, wordsSource("Wording", "practice", "a note in the drills list: a round of missed facts")},
    {Words::NoteReview, wordsSource("Wording", "review", "a note in the drills list: a review round")},
    {Words::NoteLeftEarly, wordsSource("Wording", "left early", "a note in the drills list: the child pressed Exit")},
    {Words::TableCheck,
     wordsSource("Wording", "Times tables check", "a times tables check in the drills list, in place of its table")},
    {Words::CheckScoreCell,
     wordsSource("Wording", "%1 / %2",
                 "a times tables check's score on the chart of scores: %1 questions right, %2 questions asked")},
    {Words::NoteCheckScore,
     wordsSource("Wording", "%1 out of %2",
                 "a note in the drills list: a times tables check's score, %1 questions right, %2 questions asked")},
    {Words::ChartSummary, wordsSource("Wording", "First time %1, best %2, latest %3.",
                                      "the chart of drill times in words: %1, %2, %3 times such as \"2:05\"")},
    {Words::ChartEmpty,
     wordsSource("Wording", "No finished drill of this table yet.", "the chart of drill times, empty")},
    {Words::CheckChartTitle,
     wordsSource("Wording", "Times tables check scores", "the heading of the chart of times tables check scores")},
    {Words::CheckAxisScore,
     wordsSource("Wording", "Questions right", "the side of the chart of times tables check scores")},
    {Words::CheckAxisDate,
     wordsSource("Wording", "Day of the check", "the bottom of the chart of times tables check scores")},
    {Words::CheckScoreOnDay,
     wordsSource("Wording", "%1 out of %2 on %3",
                 "a times tables check's score in words: %1 questions right, %2 asked, %3 the day, \"3 March\"")},
    {Words::CheckScoresWords,
     wordsSource("Wording", "Times tables check: %1",
                 "the check's scores in words, read aloud and in the report: %1 the latest scores, newest first, "
                 "\"21 out of 25 on 3 March, 18 out of 25 on 24 February\"")},
    {Words::ReportTitle,
     wordsSource("Wording", "Numbrio: %1's progress", "the saved report's title: %1 the player's name")},
    {Words::ReportWritten, wordsSource("Wording", "Written %1", "the saved report: %1 the date and time it was saved")},
    {Words::ReportDrills, wordsSource("Wording", "Drills", "the saved report: heading of the drills")},
    {Words::ReportNoDrills, wordsSource("Wording", "No drills yet.", "the saved report, without drills")},
    {Words::ReportChart, wordsSource("Wording", "%1 up to %2: drill times",
                                     "the saved report: heading of a chart, %1 \"Multiplication\", %2 \"12\"")},
    {Words::ReportCovers,
     wordsSource("Wording", "%1 to %2", "the saved report: the days it covers, %1 the first and %2 the last date")},
    {Words::ReportPageHead,
     wordsSource("Wording", "%1 · %2",
                 "the saved report: the head of every printed page, %1 the player's name, %2 \"1/11/2026 to "
                 "28/11/2026\"")},
    {Words::ReportDayLine,
     wordsSource("Wording", "%1: %2, %3; %4",
                 "the saved report: one day of drills, %1 the date, %2 \"3 drills\", %3 \"12 minutes\", %4 the "
                 "tables drilled, \"Multiplication and Division\"")},
    {Words::ReportNoDrillsWithin,
     wordsSource("Wording", "No drills from %1 to %2.", "the saved report: no drill in the days it covers")},
    {Words::ReportNoGrids, wordsSource("Wording", "No table was practised in these weeks, so no grid is shown.",
                                       "the saved report: no drill in the days it covers, so no fact grid")},
    {Words::ReportReadSubtraction,
     wordsSource("Wording",
                 "How to read it: the row is the number taken away, the column the answer. Row 5, column 7: "
                 "12 − 5 = 7.",
                 "the saved report: beside the subtraction grid")},
    {Words::ReportReadDivision,
     wordsSource("Wording",
                 "How to read it: the row is the number divided by, the column the answer. Row 4, column 5: "
                 "20 ÷ 4 = 5.",
                 "the saved report: beside the division grid")},
    {Words::ReportChartOneDay,
     wordsSource("Wording", "All on %1, so there is no chart yet. %2",
                 "the saved report: the drills of a chart fell on one day, %1 the date, %2 \"First time 3:05, best "
                 "2:10, latest 2:20.\"")},
    {Words::ChartAxisTime, wordsSource("Wording", "Time of the drill (minutes:seconds)",
                                       "the saved report: the upright axis of a chart of drill times")},
    {Words::ChartAxisDay, wordsSource("Wording", "Day", "the saved report: the axis of a chart along the days")},
    {Words::ReportRetentionNoneWithin,
     wordsSource("Wording", "No fluent fact was re-checked after a rest of two weeks or more in these weeks.",
                 "the saved report: no fact asked again after a long rest in the days it covers")},
    {Words::CountDrills,
     countedWordsSource("Wording", "%n drill(s)", "how many drills a player has: \"1 drill\", \"2 drills\""),
     "%n drill", "%n drills"},
    {Words::TodaysReview,
     countedWordsSource("Wording", "Welcome back! Today's review: %n fact(s).",
                        "the greeting at start when facts are due for review: \"Welcome back! Today's review: "
                        "10 facts.\" (10 at most)"),
     "Welcome back! Today's review: %n fact.", "Welcome back! Today's review: %n facts."},
    {Words::CountDueToday,
     countedWordsSource("Wording", "%n due today", "above the grid: how many facts are due for review today")},
    {Words::CountsAndDue, wordsSource("Wording", "%1; %2",
                                      "above the grid: %1 \"3 fluent, 1 slow, 2 missed, 94 not yet asked\", "
                                      "%2 \"4 due today\"")},
    {Words::CellDueToday,
     wordsSource("Wording", "%1, due today",
                 "a cell of the progress grid due for review, read aloud: %1 \"7 times 8: slow\"")},
    {Words::LegendDueToday,
     wordsSource("Wording", "due today", "the legend of the grid: the mark of a fact due for review today")},
    {Words::CellComesBack,
     wordsSource("Wording", "%1, comes back on %2",
                 "a cell of the progress grid, read aloud and as its tooltip: %1 \"7 times 8: fluent\", %2 the date "
                 "it is asked again in a review")},
    {Words::CellNotSet,
     wordsSource("Wording", "%1, not set",
                 "a cell of the progress grid whose tables are not set for the child, read aloud: %1 \"7 times 8: "
                 "fluent\"")},
    {Words::DueInAll,
     countedWordsSource("Wording", "Due for review today: %n fact(s) in all.",
                        "for the adult in Progress: the facts of every operation due today"),
     "Due for review today: %n fact in all.", "Due for review today: %n facts in all."},
    {Words::ReviewLeft,
     countedWordsSource("Wording", "%n left", "the drill screen during a review: how many facts are left to do")},
    {Words::NewFluent,
     wordsSource("Wording", "New: %1 came quick and clean",
                 "beneath the results: facts that became fluent in this drill, %1 \"7 × 8 and 6 × 9\"")},
    {Words::ReviewPraise,
     wordsSource("Wording", "Review done! %1 came back quick and clean.",
                 "beneath the results of a review: %1 the facts answered at once and quickly, \"7 × 8 and 6 × 9\"")},
    {Words::ReviewDone,
     wordsSource("Wording", "Review done! Well tried: these facts come back tomorrow.",
                 "beneath the results of a review in which no fact was answered at once and quickly")},
    {Words::ListAnd, wordsSource("Wording", "%1 and %2", "the end of a list of facts: \"7 × 8 and 6 × 9\"")},
    {Words::ListComma, wordsSource("Wording", "%1, %2", "a list of facts: %1 the list so far, %2 the next fact")},
    {Words::MoreFacts,
     countedWordsSource("Wording", "%n more", "the end of a long list of facts: \"7 × 8, 6 × 9, 3 + 4 and 5 more\"")},
    {Words::Retention,
     countedWordsSource("Wording",
                        "Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.",
                        "for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them "
                        "were still fluent"),
     "Kept after a rest of two weeks or more: %1 of %n fluent fact re-checked stayed fluent.",
     "Kept after a rest of two weeks or more: %1 of %n fluent facts re-checked stayed fluent."},
    {Words::RetentionNone,
     wordsSource("Wording", "No fluent fact has been re-checked after a rest of two weeks yet.",
                 "for the adult: no fluent fact has been asked again after resting 14 days or more")},
    {Words::PinWait,
     wordsSource("Wording", "Too many wrong PINs. Try again in %1.",
                 "the adult's PIN was typed wrong five times: %1 the time left, \"1 minute\" or \"40 seconds\"")},
    {Words::ClassTableAddition,
     wordsSource("Wording", "%1 plus table",
                 "the class's heat map, read aloud: the facts of one table of addition, %1 the table \"7\"")},
    {Words::ClassTableSubtraction,
     wordsSource("Wording", "%1 minus table",
                 "the class's heat map, read aloud: the facts of one table of subtraction, %1 the table \"7\"")},
    {Words::ClassTableMultiplication,
     wordsSource("Wording", "%1 times table",
                 "the class's heat map, read aloud: the facts of one table of multiplication, %1 the table \"7\"")},
    {Words::ClassTableDivision,
     wordsSource("Wording", "%1 division table",
                 "the class's heat map, read aloud: the facts of one table of division, %1 the table \"7\"")},
    {Words::ClassCellName,
     countedWordsSource("Wording", "%1, %2: %3 of %n fluent",
                        "a cell of the class's heat map read aloud: %1 the child, %2 \"7 times table\", %3 how many "
                        "of the table's %n facts are fluent")},
    {Words::ClassColumnChild, wordsSource("Wording", "Child", "the class's heat map: heading of the children's names")},
    {Words::ClassColumnLastPractised,
     wordsSource("Wording", "Last practised", "the class's heat map: heading of the day each child last practised")},
    {Words::ClassColumnThisWeek,
     wordsSource("Wording", "This week", "the class's heat map: heading of the time each child practised this week")},
    {Words::ClassNeverPractised,
     wordsSource("Wording", "never",
                 "the class's heat map: the day a child last practised, for a child with no drill")},
    {Words::ClassLastPractisedName,
     wordsSource("Wording", "%1, last practised: %2",
                 "the class's heat map read aloud: %1 the child, %2 the day or \"never\"")},
    {Words::ClassThisWeekName,
     wordsSource("Wording", "%1, this week: %2",
                 "the class's heat map read aloud: %1 the child, %2 the time practised this week, \"25 minutes\"")},
    {Words::ClassReportTitle, wordsSource("Wording", "Numbrio: the class's progress", "the class report's title")},
    {Words::ClassLegend, wordsSource("Wording", "Share of each table's facts that are fluent:",
                                     "the legend of the class's heat map, before its colours")},
    {Words::ClassShareRange,
     wordsSource("Wording", "%1–%2 %",
                 "a colour of the class's heat map: a share of a table's facts from %1 to %2 per cent")},
    {Words::ClassShareExact,
     wordsSource("Wording", "%1 %", "a colour of the class's heat map: a share of a table's facts, %1 per cent")},
    {Words::ClassColumnLatestCheck,
     wordsSource("Wording", "Latest check", "the heading of each child's latest times tables check score")},
    {Words::ClassNoCheck, wordsSource("Wording", "none yet", "a child who has not done a times tables check")},
    {Words::ClassLatestCheckName,
     wordsSource("Wording", "%1, latest times tables check: %2",
                 "the class's heat map read aloud: %1 the child, %2 \"21 out of 25 on 3 March\" or \"none yet\"")},
    // The times tables check (added with it).
    {Words::CheckTimeLeft,
     countedWordsSource("Wording", "%n second(s) left",
                        "the times tables check, read aloud when the child asks: the time left for the question"),
     "%n second left", "%n seconds left"},
    // The summary a parent reads first.
    {Words::Hours, countedWordsSource("Wording", "%n hour(s)", "a time: \"1 hour\", \"2 hours\""), "%n hour",
     "%n hours"},
    {Words::HoursAndMinutes, wordsSource("Wording", "%1 %2", "a time practised: %1 \"2 hours\", %2 \"5 minutes\"")},
    {Words::SummaryPractised,
     countedWordsSource("Wording", "Practised on %n of the last 14 days, %1 in all.",
                        "the summary above Progress: %n the days practised of the last 14, %1 the time practised "
                        "in them, \"2 hours 5 minutes\"")},
    {Words::SummaryNotPractised,
     wordsSource("Wording", "Not practised in the last 14 days.", "the summary above Progress: no drill in 14 days")},
    {Words::SummaryFluent,
     countedWordsSource("Wording", "%1: %n fluent (%2 two weeks ago)",
                        "the summary above Progress: %1 \"Multiplication\", %n its fluent facts now, %2 how many "
                        "were fluent 14 days ago")},
    {Words::SummaryNext,
     wordsSource("Wording", "Next to practise: %1",
                 "the summary above Progress: %1 the facts that would help most, \"7 × 8, 6 × 7 and 9 × 4\"")},
    {Words::SummaryNothingNext, wordsSource("Wording", "Next to practise: nothing missed, slow or due just now.",
                                            "the summary above Progress, when no fact needs practice")},
    {Words::LegendFluent,
     wordsSource("Wording", "Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.",
                 "a standing explained in words: %1 the child's time for a fluent answer, \"6 seconds\"")},
    {Words::LegendSlow,
     wordsSource(
         "Wording",
         "Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.",
         "a standing explained in words")},
    {Words::LegendMissed,
     wordsSource("Wording", "Missed: the last try was wrong or not finished.", "a standing explained in words")},
    {Words::LegendNotYetAsked,
     wordsSource("Wording", "Not yet asked: no drill has asked it so far.", "a standing explained in words")},
    {Words::LegendDue,
     wordsSource("Wording", "Due (%1): comes back in a review today.",
                 "a mark explained in words: %1 the mark of a fact due for review, an arrow coming round")},
}};

// A row left out leaves a blank row at the end, whose id is the first; one too many does not compile.
constexpr bool oneRowPerIdInOrder()
{
    // Example: the table starts NeedANumber, TryAgain, Minutes. Without the row of TryAgain,
    // Minutes would move to place 1, where the id TryAgain is expected, and the check would fail
    // there.
    for (std::size_t at = 0; at < rows.size(); ++at) {
        // The first test finds rows that are swapped, doubled or left out. The second finds a row
        // that has the right id but no source, which text() would otherwise turn into a string
        // from a null pointer.
        if (rows[at].words != static_cast<Words>(at) || rows[at].source.text == nullptr)
            return false;
    }
    return true;
}
// rowOf takes an id's number as its place without looking at the row, so a table out of order
// would show the wrong words and raise no error. The check is made while compiling, so such a
// table cannot be built. A new id needs its row at the same place as in the list of ids.
static_assert(oneRowPerIdInOrder(), "every id has its row, in the order of the ids");

// The one way from an id to its row, used by text(), counted() and sourceOf(). It is a plain
// index, with no search. The table lasts as long as the program, so the reference stays good and
// may be handed on.
const Row& rowOf(Words words)
{
    // at() rather than [], so that a number outside the table, cast to Words by mistake, throws
    // std::out_of_range instead of reading past the end. A negative number becomes a very large
    // one here and throws too.
    return rows.at(static_cast<std::size_t>(words));
}

// The program's own language, read straight from the table. It keeps no state of its own, so one
// object can serve all callers. dayText is not overridden, so days are written in the plain form
// that Wording gives.
class EnglishWording final : public Wording
{
public:
    // Gives the pattern with its marks still in it: %1 and the others are for the caller to
    // replace with fill(). For counted words it gives the singular with %n unreplaced, as "%n
    // minute" for Minutes, so a caller with a number to show goes through counted().
    std::string text(Words words) const override
    {
        const Row& row = rowOf(words);
        // Both sides of the choice have to be of one type, hence the string_view around the source
        // text. The result is copied into a string of its own, which the caller may change, as
        // counted() does.
        return std::string(row.one.empty() ? std::string_view(row.source.text) : row.one);
    }

    // English has one singular, for exactly 1; zero and negative counts take the plural. For
    // Minutes, 1 gives "1 minute" and 0 gives "0 minutes". MoreMisses has no plural of its own, so
    // 3 gives "and 3 more" from its source text. Other marks stay: Retention with 20 gives "%1 of
    // 20 fluent facts", and the caller fills in %1.
    std::string counted(Words words, long long count) const override
    {
        const Row& row = rowOf(words);
        // text() serves two cases here: the singular for a count of 1, and the only form there is
        // when `many` is empty.
        std::string form(count == 1 || row.many.empty() ? text(words) : std::string(row.many));
        // The number goes in before the caller fills the other marks. The other way round, a
        // child's name that happens to contain "%n" could be taken for the mark. Just the first %n
        // is replaced, so a pattern should hold one; a pattern without it comes back as it is.
        if (const auto at = form.find("%n"); at != std::string::npos)
            form.replace(at, 2, std::to_string(count));
        return form;
    }
};

} // namespace

// What translators see, which for some counted words is not what English shows: Minutes gives "%n
// minute(s)" here, while text() gives "%n minute". Words to be shown in English therefore come
// from englishWording(), not from this text. An id outside the table throws, as in rowOf.
const WordsSource& sourceOf(Words words)
{
    return rowOf(words).source;
}

// The form a language gets unless it overrides this. `day` counts whole days since 1970-01-01, as
// reviewDay returns them.
std::string Wording::dayText(std::int64_t day) const
{
    // The product is the first millisecond of that day in UTC. No time zone goes in, so `day` must
    // already be a local day: the zone was dealt with when it was counted, and applying one again
    // could move the date by a day.
    return isoDate(day * msPerDay);
}

// The default for the functions that take a Wording. It hands out the same object each time, so
// callers may keep the reference.
const Wording& englishWording()
{
    // Made at the first call rather than at program start, so code that runs while other files'
    // globals are being set up can already use it. The language lets one thread make it while
    // others wait, and afterwards it is const and is only read.
    static const EnglishWording wording;
    return wording;
}

// Builds the list from the left: each step puts the text so far into %1 and the next item into %2.
// For "7 × 8", "6 × 9" and "3 + 4", the first step uses ListComma and gives "7 × 8, 6 × 9"; the
// second is the last, uses ListAnd, and gives "7 × 8, 6 × 9 and 3 + 4". The joining words come
// from `wording`, so each language has its own.
std::string joinedList(const std::vector<std::string>& items, const Wording& wording)
{
    // front() below needs an item. A single item skips the loop and comes back bare, with no
    // joining word.
    if (items.empty())
        return {};
    std::string list = items.front();
    // The last item is told by i + 1 == items.size(), so with two items the only step is already
    // the "and". `list` is read as a piece and then assigned: fill() returns a new string, so the
    // old text is still whole while it is being copied.
    for (std::size_t i = 1; i < items.size(); ++i)
        list = fill(wording.text(i + 1 == items.size() ? Words::ListAnd : Words::ListComma), {list, items[i]});
    return list;
}

// Replaces %1 to %9 with the pieces, the first piece for %1. It goes once through the pattern and
// does not look again at what it has put in, so a name such as "%2" comes out as typed. A
// translation may use the marks in any order, repeat one or leave one out. The pieces are views:
// the texts behind them must last until the call returns, which temporaries written in the call
// do.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces)
{
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // At the last character there is nothing to look ahead to, and the zero stands for no
        // digit. So the closing sign of "%1 %" is copied as plain text, and 45 gives "45 %".
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // For '1' this is 0. For a character below '1' the difference is negative and the cast
        // makes it huge, so the index only means something together with the digit test in the
        // next line.
        const auto index = static_cast<std::size_t>(next - '1');
        // A mark needs a digit from 1 to 9 and a piece to go with it. "%3" with two pieces stays
        // in the text as written, and so does "%n", which belongs to counted(). Only one digit is
        // read: "%10" is the first piece followed by a 0.
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < pieces.size()) {
            filled += *(pieces.begin() + index);
            // Steps onto the digit; the loop's own step then passes it. Without this, the digit
            // would be copied after its piece.
            ++at;
        } else {
            // Text is copied byte by byte. A longer UTF-8 character such as the dash in "%1–%2 %"
            // still arrives whole, because none of its bytes can equal '%'. With 50 and 74 that
            // pattern gives "50–74 %".
            filled += pattern[at];
        }
    }
    return filled;
}
