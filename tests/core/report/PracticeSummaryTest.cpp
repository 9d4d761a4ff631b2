// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"
#include "fakes/FakeProgressRecord.h"

#include "core/report/PracticeSummary.h"
#include "core/review/Growth.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace std::chrono_literals;

namespace {

// Writes drills and answers into a fake progress record and checks what practiceSummary makes of
// them: time per local day, growth per operation and the facts to practise next. The table of
// cases gives times on a wall clock in this zone, and one parameterised test replays each case
// into a fresh record before comparing the whole summary. Further tests cover a fact with a long
// recent history and the start of local days. The last ones check the sentences, mostly from
// values set by hand, so they need no record.
const CentralEuropeZone zone;

// A wall clock time in the zone above. Cases are written this way so that days near midnight or a
// clock change read as the child would see them, and become UTC only when the record is filled.
struct LocalTime
{
    int year, month, day, hour, minute;
    std::int64_t utc() const { return zone.utcOf(year, month, day, hour, minute); }
};

// The answer is worked out from the operands, so a case can't hold a fact with a wrong product.
Fact times(int a, int b)
{
    return {a, "X", b, a * b};
}

Fact plus(int a, int b)
{
    return {a, "+", b, a + b};
}

// Operand order counts: 12 - 5 and 12 - 7 are separate facts, yet the suggestions treat them as
// twins and name just one.
Fact minus(int a, int b)
{
    return {a, "-", b, a - b};
}

// Right at the first try within 3 seconds, right but slowly, or right after a wrong answer.
enum class Try { Clean, Slow, Wrong };

struct Answer
{
    Fact fact;
    Try how;
    // Multiplied by 60,000 and added to the drill's start, so it also decides which of several
    // misses is the latest.
    int minute; // after the drill began
};

struct DrillAt
{
    LocalTime start;
    const char* operation;
    // The time stored for a closed drill; the test replaces it with zero for one that isn't
    // closed.
    int seconds;
    std::vector<Answer> answers = {};
    DrillKind kind = DrillKind::Tables;
    // A drill left open gets its time from its answers. In the last case one at 10:00 with answers
    // up to minute 3 counts 180 s, and with the next drill's 60 s the day comes to 240.
    bool closed = true;
};

// One record and the summary expected from it. Everything up to the tables is input, the rest is
// what must come out.
struct SummaryCase
{
    const char* name;
    LocalTime now;
    std::vector<DrillAt> drills;
    // By operation name. An empty map leaves the tables unrestricted, and those cases expect 90
    // facts an operation; {"multiply", {7}} brings it down to 18, and 2 X 2 is then not counted
    // though it was answered cleanly twice.
    std::map<std::string, std::set<int>, std::less<>> tables;
    // Days without practice are left out. In the midnight case the two drills of 13 December, 600
    // and 30 s, give {1, 630}, while one at 00:05 on 1 December belongs to day 13 though UTC still
    // says November.
    std::map<int, int> secondsOnDay; // the days practised, by days before today, and their time
    // Operation, facts fluent now, facts fluent before the first day, and facts in all. In the
    // growth case 7 X 8 was fluent before and stays so after one slow answer, and 6 X 7 becomes
    // fluent, giving 2 and 1.
    std::vector<OperationGrowth> operations;
    // In the order expected. Where 7 X 8 was missed at minute 2 and 8 X 7 at minute 3, only the
    // later twin is listed.
    std::vector<Fact> next;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SummaryCase. It
// makes a failing case show its name rather than its raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* out)
{
    *out << c.name;
}

// A wrong try has one miss but a quick time, and a slow one no miss but 5 seconds, so each fails
// to be clean for one reason only.
Attempt attemptOf(Try how, std::int64_t utcMs)
{
    return {how == Try::Wrong ? 1 : 0, how == Try::Slow ? 5000ms : 1500ms, utcMs};
}

// Joins the facts into one string, so a single comparison checks both content and order, and a
// failure prints readable facts.
std::string names(const std::vector<Fact>& facts)
{
    std::string text;
    for (const Fact& fact : facts)
        text += factText(fact) + "; ";
    return text;
}

} // namespace

class PracticeSummaryOfRecord : public testing::TestWithParam<SummaryCase>
{
};

TEST_P(PracticeSummaryOfRecord, givesTheDaysTheGrowthAndWhatToPractiseNext)
{
    const SummaryCase& c = GetParam();
    FakeProgressRecord record;
    // Held by reference, so the tables set next reach the record's own player as well as the one
    // passed to practiceSummary.
    Player& player = record.add("Ada");
    player.tables = c.tables;
    for (const DrillAt& drill : c.drills) {
        // The row is changed after it has been added, so it must be a reference for the open state
        // and zero time to reach the record.
        DrillSummary& row = record.addDrill(player.id, {0, drill.start.utc(), drill.operation, 10, false, drill.kind},
                                            std::chrono::seconds(drill.seconds));
        row.closed = drill.closed;
        if (!drill.closed)
            row.time = 0ms; // as the record holds a drill that never ended
        for (const Answer& answer : drill.answers)
            record.addAnswer(row.id, answer.fact, attemptOf(answer.how, drill.start.utc() + answer.minute * 60'000));
    }

    const std::int64_t now = c.now.utc();
    const PracticeSummary summary = practiceSummary(record, player, record.drills(player.id), zone, now);

    // Every day has an entry, practised or not. This stops the test on a wrong size, as the loop
    // below relies on it.
    ASSERT_EQ(summary.days.size(), static_cast<std::size_t>(summaryDays));
    std::map<int, int> secondsOnDay;
    for (std::size_t i = 0; i < summary.days.size(); ++i) {
        const std::int64_t daysBefore = localDay(zone, now) - summary.days[i].day;
        // Days run from oldest to newest: with 14 of them, index 0 is 13 days before today and
        // index 13 is today.
        EXPECT_EQ(daysBefore, static_cast<std::int64_t>(summaryDays) - 1 - static_cast<std::int64_t>(i));
        // Empty days are skipped so that the map matches the cases, which name practised days
        // only.
        if (summary.days[i].time > 0ms)
            secondsOnDay[static_cast<int>(daysBefore)] =
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(summary.days[i].time).count());
    }
    EXPECT_EQ(secondsOnDay, c.secondsOnDay);
    // Two drills on one day count as one day, since the map has one key for each.
    EXPECT_EQ(summary.daysPractised, static_cast<int>(c.secondsOnDay.size()));
    int seconds = 0;
    for (const auto& [day, time] : c.secondsOnDay)
        seconds += time;
    EXPECT_EQ(summary.timePractised, std::chrono::seconds(seconds));

    // The loop indexes both lists by the expected size, so a shorter result must end the test
    // here.
    ASSERT_EQ(summary.operations.size(), c.operations.size());
    for (std::size_t i = 0; i < c.operations.size(); ++i) {
        const OperationGrowth& got = summary.operations[i];
        const OperationGrowth& want = c.operations[i];
        EXPECT_EQ(got, want) << got.operation << ": " << got.fluentNow << " now, " << got.fluentBefore << " before, of "
                             << got.facts;
    }
    EXPECT_EQ(names(summary.nextToPractise), names(c.next));
}

// Now is Monday 14 December 2026 at noon, so the summary's days are 1 to 14 December; in the
// spring case, Sunday 5 April, after the change to summer time on 29 March.
INSTANTIATE_TEST_SUITE_P(
    Records, PracticeSummaryOfRecord,
    testing::Values(
        SummaryCase{"nothing practised", {2026, 12, 14, 12, 0}, {}, {}, {}, {}, {}},
        SummaryCase{"days follow the local calendar across midnight",
                    {2026, 12, 14, 12, 0},
                    {{{2026, 11, 30, 23, 55}, "add", 60},  // the day before the first: left out
                     {{2026, 12, 1, 0, 5}, "add", 120},    // 30 November in UTC
                     {{2026, 12, 13, 23, 50}, "add", 600}, // two drills of the 13th
                     {{2026, 12, 13, 22, 0}, "add", 30},
                     {{2026, 12, 14, 0, 10}, "add", 300}}, // 13 December in UTC
                    {},
                    {{13, 120}, {1, 630}, {0, 300}},
                    {{"add", 0, 0, 90}},
                    {}},
        SummaryCase{
            "the first day begins at its local midnight after a change of summer time",
            {2026, 4, 5, 12, 0},
            // 22 March 23:30 is before the summary's days (23 March to 5 April), in winter time.
            {{{2026, 3, 22, 23, 30}, "multiply", 60, {{times(7, 8), Try::Clean, 0}, {times(7, 8), Try::Clean, 0}}},
             {{2026, 3, 23, 0, 30}, "multiply", 60, {{times(6, 7), Try::Wrong, 0}}},
             {{2026, 3, 29, 0, 30}, "multiply", 90}, // the night of the change
             {{2026, 3, 29, 23, 30}, "multiply", 45}},
            {},
            {{13, 60}, {7, 135}},
            {{"multiply", 1, 1, 90}},
            {times(6, 7), times(7, 8)}},
        SummaryCase{"growth counts the facts fluent before the first day against now",
                    {2026, 12, 14, 12, 0},
                    {{{2026, 11, 20, 17, 0},
                      "multiply",
                      200,
                      {{times(7, 8), Try::Clean, 0}, {times(7, 8), Try::Clean, 1}, {times(6, 7), Try::Wrong, 2}}},
                     {{2026, 12, 10, 17, 0},
                      "multiply",
                      100,
                      {{times(6, 7), Try::Clean, 0},
                       {times(6, 7), Try::Clean, 1},
                       {times(3, 4), Try::Slow, 1},
                       {times(7, 8), Try::Slow, 1}}}},
                    {},
                    {{4, 100}},
                    {{"multiply", 2, 1, 90}},
                    {times(3, 4), times(7, 8), times(6, 7)}},
        SummaryCase{"a review counts for the operations of its facts",
                    {2026, 12, 14, 12, 0},
                    {{{2026, 12, 14, 9, 0},
                      "multiply",
                      50,
                      {{times(7, 8), Try::Slow, 1}, {plus(3, 4), Try::Clean, 0}},
                      DrillKind::Review}},
                    {},
                    {{0, 50}},
                    {{"add", 0, 0, 90}, {"multiply", 0, 0, 90}},
                    {times(7, 8), plus(3, 4)}},
        SummaryCase{
            "missed first, the latest first, then slow, then due; a fact's twin never beside it",
            {2026, 12, 14, 12, 0},
            {{{2026, 11, 1, 9, 0}, "multiply", 60, {{times(2, 3), Try::Clean, 0}, {times(2, 3), Try::Clean, 1}}},
             {{2026, 12, 14, 9, 0},
              "multiply",
              60,
              {{times(9, 3), Try::Wrong, 1},
               {times(7, 8), Try::Wrong, 2},
               {times(8, 7), Try::Wrong, 3},
               {times(6, 7), Try::Slow, 4},
               {times(7, 6), Try::Slow, 5},
               {times(4, 4), Try::Slow, 0}}},
             {{2026, 12, 14, 10, 0}, "subtract", 60, {{minus(12, 5), Try::Wrong, 1}, {minus(12, 7), Try::Wrong, 0}}}},
            {},
            {{0, 120}},
            {{"subtract", 0, 0, 90}, {"multiply", 1, 1, 90}},
            {minus(12, 5), times(8, 7), times(9, 3), times(7, 6), times(4, 4)}},
        SummaryCase{
            "nothing to practise once every fact asked is fluent and none is due",
            {2026, 12, 14, 12, 0},
            {{{2026, 12, 14, 9, 0}, "multiply", 60, {{times(7, 8), Try::Clean, 0}, {times(7, 8), Try::Clean, 1}}}},
            {},
            {{0, 60}},
            {{"multiply", 1, 0, 90}},
            {}},
        SummaryCase{"tables not set for the child are neither counted nor suggested",
                    {2026, 12, 14, 12, 0},
                    {{{2026, 12, 14, 9, 0},
                      "multiply",
                      60,
                      {{times(3, 4), Try::Wrong, 0},
                       {times(4, 3), Try::Slow, 0},
                       {times(3, 7), Try::Wrong, 0},
                       {times(2, 2), Try::Clean, 1},
                       {times(2, 2), Try::Clean, 2},
                       {times(7, 2), Try::Clean, 1},
                       {times(7, 2), Try::Clean, 2}}}},
                    {{"multiply", {7}}},
                    {{0, 60}},
                    {{"multiply", 1, 0, 18}},
                    {times(3, 7)}},
        SummaryCase{"a drill that never ended counts until its last answer before the next drill",
                    {2026, 12, 14, 12, 0},
                    {{{2026, 12, 13, 10, 0},
                      "add",
                      0,
                      {{plus(2, 2), Try::Clean, 1}, {plus(2, 3), Try::Clean, 3}},
                      DrillKind::Tables,
                      false},
                     {{2026, 12, 13, 11, 0}, "add", 60, {{plus(2, 4), Try::Clean, 0}}},
                     {{2026, 12, 14, 9, 0}, "add", 0, {}, DrillKind::Tables, false}},
                    {},
                    {{1, 240}},
                    {{"add", 0, 0, 90}},
                    {plus(2, 4), plus(2, 3), plus(2, 2)}}));

TEST(PracticeSummary, readsDeeperWhenAFactWasAskedOftenInTheLastDays)
{
    // Forty clean answers in the last days hide a fact's standing before them from a shallow read.
    FakeProgressRecord record;
    const Player& player = record.add("Ada");
    // Three clean answers well before the first summary day, 1 December, make 7 X 8 fluent at that
    // point.
    DrillSummary& old = record.addDrill(player.id, {0, LocalTime{2026, 11, 1, 9, 0}.utc(), "multiply", 10}, 60s);
    // Each answer comes a second after the one before, so their order is never in doubt.
    for (int i = 0; i < 3; ++i)
        record.addAnswer(old.id, times(7, 8), attemptOf(Try::Clean, old.start.startedUtcMs + i * 1000));
    DrillSummary& recent = record.addDrill(player.id, {0, LocalTime{2026, 12, 10, 9, 0}.utc(), "multiply", 10}, 60s);
    // All forty fall inside the summary's days, so reading only the latest few answers would find
    // nothing from November.
    for (int i = 0; i < 40; ++i)
        record.addAnswer(recent.id, times(7, 8), attemptOf(Try::Clean, recent.start.startedUtcMs + i * 1000));

    const PracticeSummary summary =
        practiceSummary(record, player, record.drills(player.id), zone, LocalTime{2026, 12, 14, 12, 0}.utc());

    ASSERT_EQ(summary.operations.size(), 1u);
    // Would be 0 if the reading stopped among the December answers.
    EXPECT_EQ(summary.operations.front().fluentBefore, 1);
}

TEST(PracticeSummary, dayStartIsTheFirstMomentOfTheLocalDay)
{
    // On both days the clocks change, midnight still has the old offset: 29 March starts at 23:00
    // UTC the day before and 25 October at 22:00. 30 March and 1 December are ordinary days in
    // summer and winter time.
    for (const LocalTime day : {LocalTime{2026, 3, 29, 0, 0}, LocalTime{2026, 3, 30, 0, 0},
                                LocalTime{2026, 10, 25, 0, 0}, LocalTime{2026, 12, 1, 0, 0}}) {
        // Goes from a day number, while the expected value comes from the wall clock, so two
        // separate routes have to agree.
        const std::int64_t start = dayStartUtcMs(zone, daysFromCivil(day.year, day.month, day.day));
        EXPECT_EQ(start, day.utc()) << day.month << "-" << day.day;
    }
}

struct TimeCase
{
    std::chrono::milliseconds time;
    const char* text;
};

TEST(PracticeSummaryWords, timeIsToTheNearestMinuteInHoursAndMinutes)
{
    // 89 s and 91 s lie on either side of a minute and a half. 20 s would round to none but still
    // reads as one minute. 59 min 40 s is rounded before it is split into hours, so it becomes "1
    // hour" and not "60 minutes".
    for (const TimeCase& c :
         {TimeCase{20s, "1 minute"}, TimeCase{89s, "1 minute"}, TimeCase{91s, "2 minutes"},
          TimeCase{45min, "45 minutes"}, TimeCase{59min + 40s, "1 hour"}, TimeCase{61min, "1 hour 1 minute"},
          TimeCase{125min, "2 hours 5 minutes"}, TimeCase{180min, "3 hours"}})
        EXPECT_EQ(practisedTimeText(c.time), c.text) << c.time.count();
}

TEST(PracticeSummaryWords, sayTheDaysTheGrowthAndTheNextFacts)
{
    // Left at its defaults, which stands for a player with no practice and nothing to suggest.
    PracticeSummary summary;
    EXPECT_EQ(practisedDaysText(summary), "Not practised in the last 14 days.");
    EXPECT_EQ(nextToPractiseText(summary), "Next to practise: nothing missed, slow or due just now.");

    summary.daysPractised = 9;
    summary.timePractised = 125min;
    // Three facts show both separators: a comma between the earlier ones and "and" before the
    // last.
    summary.nextToPractise = {times(7, 8), times(6, 7), minus(12, 5)};
    EXPECT_EQ(practisedDaysText(summary), "Practised on 9 of the last 14 days, 2 hours 5 minutes in all.");
    // A fact's parts held together by no-break spaces, so a wrapped line never splits one.
    EXPECT_EQ(nextToPractiseText(summary),
              "Next to practise: 7\u00a0\u00d7\u00a08, 6\u00a0\u00d7\u00a07 and 12\u00a0\u2212\u00a05");
    // Replaces the list with five facts, enough to show that none is cut off and summed up as
    // "more".
    summary.nextToPractise.assign(5, times(7, 8));
    EXPECT_EQ(nextToPractiseText(summary).find("more"), std::string::npos) << "every fact named";

    // The operation's key is turned into its name for a reader, and the total of 100 facts isn't
    // mentioned.
    EXPECT_EQ(growthText({"multiply", 34, 28, 100}), "Multiplication: 34 fluent (28 two weeks ago)");
}

TEST(PracticeSummaryWords, legendExplainsEachStandingWithThePlayersThreshold)
{
    Player player;
    player.fluencyThreshold = 6000ms;
    const std::vector<std::string> legend = statusLegend(player);
    // The indexes below go up to 4, so a shorter legend has to stop the test first.
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[0], "Fluent: right at the first try, on their own, within 6 seconds, in 2 of their last 3 tries.");
    EXPECT_EQ(legend[2], "Missed: the last try was wrong or not finished.");
    EXPECT_EQ(legend[4], "Due (\u21bb): comes back in a review today.");
    player.fluencyThreshold = 2000ms;
    // The legend is built anew, as the strings made earlier still carry the old threshold of 6
    // seconds.
    EXPECT_NE(statusLegend(player)[0].find("within 2 seconds"), std::string::npos);
}
