// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include "core/review/Review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace std::chrono_literals;

namespace {

const CentralEuropeZone zone;

struct LocalTime
{
    int year, month, day, hour, minute;
    std::int64_t utc() const { return zone.utcOf(year, month, day, hour, minute); }
};

// Answered right at the first try within 3 seconds, right but slowly, or after a wrong answer.
enum class Try { Clean, Slow, Wrong };

Attempt attemptAt(Try how, std::int64_t utcMs)
{
    return {how == Try::Wrong ? 1 : 0, how == Try::Slow ? 5000ms : 1500ms, utcMs};
}

bool dueAt(const std::vector<Attempt>& attempts, std::int64_t nowUtcMs, std::chrono::milliseconds threshold = 3000ms)
{
    const std::optional<std::int64_t> day = reviewDay(attempts, threshold, zone);
    return day && *day <= localDay(zone, nowUtcMs);
}

} // namespace

struct ScheduleCase
{
    const char* name;
    std::vector<Try> tries; // oldest first; the last answered at `answered`, the others a week apart before
    LocalTime answered;
    LocalTime notYet; // the latest moment checked before it is due
    LocalTime due;    // the first moment checked at which it is
};

void PrintTo(const ScheduleCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReviewSchedule : public testing::TestWithParam<ScheduleCase>
{
};

TEST_P(ReviewSchedule, isDueOnceItsDaysHavePassedInTheLocalCalendar)
{
    const ScheduleCase& c = GetParam();
    std::vector<Attempt> attempts;
    for (std::size_t i = 0; i < c.tries.size(); ++i) {
        const auto weeksBefore = static_cast<std::int64_t>(c.tries.size() - 1 - i);
        attempts.push_back(attemptAt(c.tries[i], c.answered.utc() - weeksBefore * 7 * msPerDay));
    }
    EXPECT_FALSE(dueAt(attempts, c.notYet.utc()));
    EXPECT_TRUE(dueAt(attempts, c.due.utc()));
    EXPECT_TRUE(dueAt(attempts, c.due.utc() + 400 * msPerDay)) << "and stays due until it is answered again";
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ReviewSchedule,
    testing::Values(
        // A wrong answer at the end: the next day, from midnight on.
        ScheduleCase{"missedComesBackTomorrow",
                     {Try::Clean, Try::Clean, Try::Wrong},
                     {2026, 1, 12, 10, 0},
                     {2026, 1, 12, 23, 59},
                     {2026, 1, 13, 0, 0}},
        // Right but slow at the end: no clean answer to count, so one day.
        ScheduleCase{"slowAtTheEndComesBackTomorrow",
                     {Try::Clean, Try::Slow},
                     {2026, 5, 4, 8, 0},
                     {2026, 5, 4, 20, 0},
                     {2026, 5, 5, 6, 0}},
        // One clean answer at the end of a slow fact: two days, here across the end of January.
        ScheduleCase{"oneCleanAnswerRestsTwoDaysIntoNextMonth",
                     {Try::Wrong, Try::Slow, Try::Clean},
                     {2026, 1, 30, 18, 0},
                     {2026, 1, 31, 23, 59},
                     {2026, 2, 1, 7, 0}},
        ScheduleCase{"yearEnd", {Try::Wrong}, {2026, 12, 31, 22, 0}, {2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 1}},
        // 2028 is a leap year: the day after 28 February is the 29th, two days after it 1 March.
        ScheduleCase{"leapDayIsADay", {Try::Wrong}, {2028, 2, 28, 20, 0}, {2028, 2, 28, 23, 59}, {2028, 2, 29, 8, 0}},
        ScheduleCase{"twoDaysOverTheLeapDay",
                     {Try::Slow, Try::Clean},
                     {2028, 2, 28, 21, 0},
                     {2028, 2, 29, 23, 59},
                     {2028, 3, 1, 0, 0}},
        // Answered late on the evening before the clocks go forward (22:30 UTC on 28 March): by
        // UTC moved by the summer offset it would be the 29th, and the fact due a day late.
        ScheduleCase{"lateEveningBeforeSummerTime",
                     {Try::Slow, Try::Clean},
                     {2026, 3, 28, 23, 30},
                     {2026, 3, 29, 23, 59},
                     {2026, 3, 30, 0, 15}},
        // And before they go back: 23:30 summer time is 21:30 UTC, the next day begins 2½ hours on.
        ScheduleCase{"lateEveningBeforeWinterTime",
                     {Try::Wrong},
                     {2026, 10, 24, 23, 30},
                     {2026, 10, 24, 23, 59},
                     {2026, 10, 25, 0, 5}}));

TEST(ReviewSchedule, factsNeverAskedOrFluentNeedNoReview)
{
    const std::int64_t at = zone.utcOf(2026, 6, 1, 12, 0);
    const std::int64_t yearsLater = at + 5 * 365 * msPerDay;
    EXPECT_FALSE(dueAt({}, yearsLater));
    EXPECT_FALSE(dueAt({attemptAt(Try::Clean, at), attemptAt(Try::Clean, at)}, yearsLater));
    EXPECT_FALSE(dueAt({attemptAt(Try::Clean, at), attemptAt(Try::Slow, at), attemptAt(Try::Clean, at)}, yearsLater))
        << "two of the last three quick and clean";
    // 5 seconds is slow for a player who has 3, fluent for one who has 6.
    const std::vector<Attempt> unhurried{attemptAt(Try::Slow, at), attemptAt(Try::Slow, at)};
    EXPECT_TRUE(dueAt(unhurried, at + msPerDay, 3000ms));
    EXPECT_FALSE(dueAt(unhurried, yearsLater, 6000ms));
}

TEST(ReviewSchedule, aCleanAnswerAtTheEndDoublesTheRest)
{
    // Two clean answers at the end make a fact fluent, so a fact under review rests one day or two.
    const std::int64_t at = zone.utcOf(2026, 6, 1, 12, 0);
    const std::int64_t day = localDay(zone, at);
    EXPECT_EQ(reviewDay({attemptAt(Try::Wrong, at)}, 3000ms, zone), day + 1);
    EXPECT_EQ(reviewDay({attemptAt(Try::Clean, at)}, 3000ms, zone), day + 2) << "one attempt, clean: slow";
    EXPECT_EQ(reviewDay({attemptAt(Try::Clean, at - msPerDay), attemptAt(Try::Clean, at)}, 3000ms, zone), std::nullopt);
}

namespace {

Fact times(int a, int b)
{
    return {a, "X", b, a * b};
}

Fact plus(int a, int b)
{
    return {a, "+", b, a + b};
}

// Facts of multiplication, each answered once with `how` on the local day `day` of June 2026.
void answer(std::map<Fact, std::vector<Attempt>>& attempts, const Fact& fact, Try how, int day)
{
    attempts[fact].push_back(attemptAt(how, zone.utcOf(2026, 6, day, 17, 0)));
    if (how == Try::Clean) // a second quick one: fluent
        attempts[fact].push_back(attemptAt(how, zone.utcOf(2026, 6, day, 17, 1)));
}

} // namespace

TEST(OperationReview, listsTheDueFactsLongestOverdueFirstAndTheFluentOnes)
{
    std::map<Fact, std::vector<Attempt>> attempts;
    answer(attempts, times(7, 8), Try::Wrong, 10); // due on the 11th
    answer(attempts, times(3, 4), Try::Wrong, 5);  // due on the 6th
    answer(attempts, times(6, 6), Try::Slow, 8);   // due on the 9th
    answer(attempts, times(2, 2), Try::Clean, 1);  // fluent
    answer(attempts, times(9, 9), Try::Wrong, 12); // due on the 13th: tomorrow
    answer(attempts, times(5, 5), Try::Clean, 3);  // fluent
    const std::int64_t today = localDay(zone, zone.utcOf(2026, 6, 12, 20, 0));

    const OperationReview review = operationReview("multiply", attempts, 3000ms, zone, today);
    EXPECT_EQ(review.operation, "multiply");
    EXPECT_EQ(review.due, (std::vector<Fact>{times(3, 4), times(6, 6), times(7, 8)}));
    EXPECT_EQ(review.fluent, (std::vector<Fact>{times(2, 2), times(5, 5)}));
}

namespace {

OperationReview reviewOf(const char* operation, std::vector<Fact> due, std::vector<Fact> fluent)
{
    return {operation, std::move(due), std::move(fluent)};
}

std::vector<Fact> timesFacts(int table, int from, int to)
{
    std::vector<Fact> facts;
    for (int b = from; b <= to; ++b)
        facts.push_back(times(table, b));
    return facts;
}

} // namespace

TEST(ReviewRoundChoice, takesTheOperationWithTheMostDueFactsTiesInTheChoiceOrder)
{
    ScriptedRandom random;
    const std::vector<OperationReview> reviews{
        reviewOf("add", {plus(2, 3)}, {}),
        reviewOf("subtract", {}, {}),
        reviewOf("multiply", {times(7, 8), times(6, 7)}, {}),
        reviewOf("divide", {{56, "/", 8, 7}, {42, "/", 6, 7}}, {}),
    };
    EXPECT_EQ(reviewRound(reviews, random).operation, "multiply");
    EXPECT_EQ(dueCount(reviews), 5u);
    EXPECT_EQ(reviewRound({reviewOf("add", {}, timesFacts(2, 1, 5))}, random), ReviewRound{})
        << "nothing due, no review";
}

TEST(ReviewRoundChoice, mixesTwoFluentFactsForEachDueFactInTheDrawnOrder)
{
    ScriptedRandom random;
    // Fluent facts drawn: positions 4, 0, 2, 0 of what is left; then the six in the order drawn.
    random.script = {4, 0, 2, 0, 5, 0, 3, 1, 1, 0};
    const ReviewRound round =
        reviewRound({reviewOf("multiply", {times(7, 8), times(6, 7)}, timesFacts(2, 1, 6))}, random);
    // Picked: 7x8, 6x7, 2x5, 2x1, 2x4, 2x2; drawn from those in turn.
    EXPECT_EQ(round.operation, "multiply");
    EXPECT_EQ(round.facts,
              (std::vector<Fact>{times(2, 2), times(7, 8), times(2, 4), times(2, 5), times(2, 1), times(6, 7)}));
}

TEST(ReviewRoundChoice, asksAtMostTenDueFactsTheLongestOverdueEachOnce)
{
    SeededTestRandom random(7u);
    const std::vector<Fact> due = timesFacts(7, 1, 12); // longest overdue first
    const std::vector<Fact> fluent = timesFacts(3, 1, 12);
    const ReviewRound round = reviewRound({reviewOf("multiply", due, fluent)}, random);

    ASSERT_EQ(round.facts.size(), 22u) << "ten due facts, but only twelve fluent ones to mix in";
    const std::set<Fact> asked(round.facts.begin(), round.facts.end());
    EXPECT_EQ(asked.size(), round.facts.size()) << "each once";
    for (std::size_t i = 0; i < due.size(); ++i)
        EXPECT_EQ(asked.count(due[i]), i < 10 ? 1u : 0u) << "7 X " << i + 1;
    EXPECT_TRUE(std::all_of(fluent.begin(), fluent.end(), [&](const Fact& f) { return asked.count(f) == 1; }));
    EXPECT_FALSE(std::equal(round.facts.begin(), round.facts.begin() + 10, due.begin())) << "mixed, not in a row";

    SeededTestRandom again(7u);
    EXPECT_EQ(reviewRound({reviewOf("multiply", due, fluent)}, again), round) << "a seed gives the same order";
}

TEST(ReviewRoundDrill, asksTheRoundInItsOrderAndIsRecordedAsAReview)
{
    DrillRig<SeededTestRandom> rig{5u};
    rig.state.Misses.add(1, "X", 1, 1); // left from an earlier drill
    const ReviewRound round{"divide", {{56, "/", 8, 7}, {12, "/", 3, 4}, {90, "/", 9, 10}}};
    beginReview(rig.state, round, rig.clock.moment);
    rig.drill = std::make_unique<DrillSequencer>(rig.state, rig.face, rig.clock, rig.random, rig.numbers,
                                                 englishWording(), rig.recorder, rig.wallClock);
    rig.drill->start();

    std::vector<std::string> asked;
    while (!rig.drill->finished() && asked.size() < 10) {
        asked.push_back(rig.face.question());
        if (asked.size() == 2)
            rig.type("5"); // wrong: remembered for Practise These
        rig.type(std::to_string(rig.state.PracticeFacts.at(asked.size() - 1).answer));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"56 / 8", "12 / 3", "90 / 9"}));
    ASSERT_EQ(rig.recorder.began.size(), 1u);
    const DrillStart& start = rig.recorder.began.front();
    EXPECT_EQ(start.kind, DrillKind::Review);
    EXPECT_EQ(start.operation, "divide");
    EXPECT_EQ(start.topNumber, 10) << "the largest number of its grid asked";
    EXPECT_EQ(rig.state.ExtraTries, 1);
    EXPECT_EQ(rig.state.Misses.facts(), (std::vector<Miss>{{12, "/", 3, 4}}));

    beginPractice(rig.state, rig.clock.moment);
    EXPECT_EQ(rig.state.PracticeKind, DrillKind::Practice) << "its misses practised as any";
}
