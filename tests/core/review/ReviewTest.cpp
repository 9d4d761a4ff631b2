// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include "core/review/Growth.h"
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

struct RestCase
{
    const char* name;
    std::vector<Try> tries;  // oldest first, a day apart, the last on 1 June
    std::optional<int> rest; // days from the last attempt until it comes back; none: never asked
};

void PrintTo(const RestCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReviewRest : public testing::TestWithParam<RestCase>
{
};

TEST_P(ReviewRest, doublesWithEachQuickCleanAnswerAtTheEndUpToAMonth)
{
    const RestCase& c = GetParam();
    const std::int64_t last = zone.utcOf(2026, 6, 1, 12, 0);
    std::vector<Attempt> attempts;
    for (std::size_t i = 0; i < c.tries.size(); ++i) {
        const auto daysBefore = static_cast<std::int64_t>(c.tries.size() - 1 - i);
        attempts.push_back(attemptAt(c.tries[i], last - daysBefore * msPerDay));
    }
    const std::optional<std::int64_t> day = reviewDay(attempts, 3000ms, zone);
    ASSERT_EQ(day.has_value(), c.rest.has_value());
    if (c.rest) {
        EXPECT_EQ(*day - localDay(zone, last), *c.rest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ReviewRest,
    testing::Values(RestCase{"neverAsked", {}, std::nullopt}, RestCase{"missed", {Try::Wrong}, 1},
                    RestCase{"slow", {Try::Slow}, 1}, RestCase{"oneClean", {Try::Clean}, 2},
                    RestCase{"fluentComesBackToo", {Try::Clean, Try::Clean}, 4},
                    RestCase{"three", {Try::Wrong, Try::Clean, Try::Clean, Try::Clean}, 8},
                    RestCase{"four", {Try::Clean, Try::Clean, Try::Clean, Try::Clean}, 16},
                    RestCase{"five", {Try::Clean, Try::Clean, Try::Clean, Try::Clean, Try::Clean}, 32},
                    RestCase{"neverMoreThan32Days", std::vector<Try>(9, Try::Clean), 32},
                    RestCase{"aMissAfterLongFluencyStartsAgain", {Try::Clean, Try::Clean, Try::Clean, Try::Wrong}, 1},
                    RestCase{"aSlowAnswerStartsAgain", {Try::Clean, Try::Clean, Try::Clean, Try::Slow}, 1},
                    RestCase{"theRunCountsFromTheSlip", {Try::Clean, Try::Clean, Try::Slow, Try::Clean}, 2}));

TEST(ReviewRest, helpedOrUnansweredAttemptsNeverCountAsQuickAndClean)
{
    const std::int64_t at = zone.utcOf(2026, 6, 1, 12, 0);
    const std::int64_t day = localDay(zone, at);
    Attempt helped = attemptAt(Try::Clean, at);
    helped.helped = true;
    EXPECT_EQ(reviewDay({attemptAt(Try::Clean, at - msPerDay), helped}, 3000ms, zone), day + 1);
    EXPECT_EQ(factStatus({attemptAt(Try::Clean, at - msPerDay), helped}, 3000ms), FactStatus::Slow);
    const Attempt leftAfterAMiss{1, notAnsweredRight, at};
    EXPECT_EQ(reviewDay({attemptAt(Try::Clean, at - msPerDay), leftAfterAMiss}, 3000ms, zone), day + 1);
    // 5 seconds is slow for a player who has 3, quick for one who has 6.
    EXPECT_EQ(reviewDay({attemptAt(Try::Slow, at)}, 3000ms, zone), day + 1);
    EXPECT_EQ(reviewDay({attemptAt(Try::Slow, at)}, 6000ms, zone), day + 2);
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

// Facts answered once with `how` on the local day `day` of June 2026 (fluent: twice).
void answer(std::map<Fact, std::vector<Attempt>>& attempts, const Fact& fact, Try how, int day)
{
    attempts[fact].push_back(attemptAt(how, zone.utcOf(2026, 6, day, 17, 0)));
    if (how == Try::Clean) // a second quick one: fluent
        attempts[fact].push_back(attemptAt(how, zone.utcOf(2026, 6, day, 17, 1)));
}

std::vector<Fact> factsOf(const OperationReview& review)
{
    std::vector<Fact> facts;
    for (const DueFact& due : review.due)
        facts.push_back(due.fact);
    return facts;
}

} // namespace

TEST(OperationReview, listsEveryFactWhoseRestIsOverLongestOverdueFirst)
{
    std::map<Fact, std::vector<Attempt>> attempts;
    answer(attempts, times(7, 8), Try::Wrong, 10); // due on the 11th
    answer(attempts, times(3, 4), Try::Wrong, 5);  // due on the 6th
    answer(attempts, times(6, 6), Try::Slow, 8);   // due on the 9th
    answer(attempts, times(2, 2), Try::Clean, 1);  // fluent, rests 4 days: due on the 5th
    answer(attempts, times(9, 9), Try::Wrong, 12); // due on the 13th: tomorrow
    answer(attempts, times(5, 5), Try::Clean, 9);  // fluent, due on the 13th: still resting
    const std::int64_t today = localDay(zone, zone.utcOf(2026, 6, 12, 20, 0));

    const OperationReview review = operationReview("multiply", attempts, 3000ms, zone, today);
    EXPECT_EQ(review.operation, "multiply");
    EXPECT_EQ(factsOf(review), (std::vector<Fact>{times(2, 2), times(3, 4), times(6, 6), times(7, 8)}));
    EXPECT_EQ(review.due.front().day, localDay(zone, zone.utcOf(2026, 6, 5, 0, 0)));

    const OperationReview sevens = operationReview("multiply", attempts, 3000ms, zone, today, {7});
    EXPECT_EQ(factsOf(sevens), (std::vector<Fact>{times(7, 8)})) << "only the tables set for the child";
    const OperationReview fours = operationReview("multiply", attempts, 3000ms, zone, today, {4});
    EXPECT_EQ(factsOf(fours), (std::vector<Fact>{times(3, 4)})) << "a table holds both orders";
}

namespace {

// An operation's review whose facts became due on the days given, in that order.
OperationReview reviewOf(const char* operation, std::vector<std::pair<Fact, int>> due)
{
    OperationReview review{operation, {}};
    for (auto& [fact, day] : due)
        review.due.push_back({std::move(fact), day});
    return review;
}

std::vector<std::pair<Fact, int>> timesDue(int table, int from, int to, int day)
{
    std::vector<std::pair<Fact, int>> facts;
    for (int b = from; b <= to; ++b)
        facts.emplace_back(times(table, b), day);
    return facts;
}

} // namespace

TEST(ReviewRoundChoice, takesTheLongestOverdueOfEveryOperationAndLetsThemTakeTurns)
{
    const std::vector<OperationReview> reviews{
        reviewOf("add", {{plus(2, 3), 3}, {plus(4, 4), 9}}),
        reviewOf("subtract", {}),
        reviewOf("multiply", {{times(7, 8), 1}, {times(6, 7), 2}, {times(3, 3), 8}}),
        reviewOf("divide", {{{56, "/", 8, 7}, 20}}),
    };
    EXPECT_EQ(dueCount(reviews), 6u);
    const ReviewRound round = reviewRound(reviews);
    EXPECT_EQ(round.operation, "multiply") << "the operation most of it is of";
    EXPECT_EQ(round.facts,
              (std::vector<Fact>{times(7, 8), plus(2, 3), Fact{56, "/", 8, 7}, times(6, 7), plus(4, 4), times(3, 3)}));
    EXPECT_EQ(reviewRound({reviewOf("add", {}), reviewOf("multiply", {})}), ReviewRound{}) << "nothing due";
}

TEST(ReviewRoundChoice, asksAtMostTenTheLongestOverdueFirstSharingTiesBetweenOperations)
{
    // Twelve of multiplication and three of addition, all due the same day, and one addition
    // overdue longer.
    std::vector<std::pair<Fact, int>> additions{{plus(9, 9), 1}, {plus(2, 2), 5}, {plus(3, 3), 5}, {plus(4, 4), 5}};
    const std::vector<OperationReview> reviews{reviewOf("add", additions), reviewOf("multiply", timesDue(7, 1, 12, 5))};
    const ReviewRound round = reviewRound(reviews);
    ASSERT_EQ(round.facts.size(), reviewedAtMost);
    const std::set<Fact> asked(round.facts.begin(), round.facts.end());
    EXPECT_EQ(asked.size(), round.facts.size()) << "each once";
    for (const auto& [fact, day] : additions)
        EXPECT_EQ(asked.count(fact), 1u) << factText(fact);
    EXPECT_EQ(round.operation, "multiply");
    EXPECT_EQ(round.facts.front(), times(7, 1));
    EXPECT_EQ(round.facts[1], plus(9, 9));
    EXPECT_EQ(round.facts.back(), times(7, 6)) << "the six of multiplication that fit, in their order";
}

TEST(ReviewRoundChoice, aReviewFinishedTodayIsDoneUntilTomorrow)
{
    const std::int64_t morning = zone.utcOf(2026, 6, 12, 8, 0);
    const auto drill = [](DrillKind kind, std::int64_t started, bool finished) {
        DrillSummary summary;
        summary.start.kind = kind;
        summary.start.startedUtcMs = started;
        summary.closed = true;
        summary.finished = finished;
        return summary;
    };
    const std::int64_t evening = zone.utcOf(2026, 6, 12, 23, 30);
    EXPECT_TRUE(reviewDoneToday({drill(DrillKind::Review, morning, true)}, zone, evening));
    EXPECT_FALSE(reviewDoneToday({drill(DrillKind::Review, morning, false)}, zone, evening)) << "left early";
    EXPECT_FALSE(reviewDoneToday({drill(DrillKind::Tables, morning, true)}, zone, evening));
    EXPECT_FALSE(reviewDoneToday({drill(DrillKind::Review, morning, true)}, zone, zone.utcOf(2026, 6, 13, 0, 5)))
        << "a new day in the local calendar";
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

    EXPECT_TRUE(rig.drill->review());
    std::vector<std::string> asked;
    std::vector<std::size_t> left;
    while (!rig.drill->finished() && asked.size() < 10) {
        asked.push_back(rig.face.question());
        left.push_back(rig.drill->factsLeft());
        if (asked.size() == 2)
            rig.type("5"); // wrong: remembered for Practise These
        rig.type(std::to_string(rig.state.PracticeFacts.at(asked.size() - 1).answer));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"56 / 8", "12 / 3", "90 / 9"}));
    EXPECT_EQ(left, (std::vector<std::size_t>{3, 2, 1})) << "a wrong answer leaves the count as it was";
    EXPECT_EQ(rig.drill->factsLeft(), 0u);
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
