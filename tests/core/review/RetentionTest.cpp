// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"
#include "fakes/FakeProgressRecord.h"

#include "core/review/Retention.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const CentralEuropeZone zone;

constexpr std::int64_t hour = 3'600'000;

// Twelve hours behind UTC until `jump`, fourteen ahead from then on: the widest change of
// offset there is, as from one side of the date line to the other.
class JumpingZone final : public TimeZone
{
public:
    explicit JumpingZone(std::int64_t jump)
        : m_jump(jump)
    {}
    std::int64_t offsetMs(std::int64_t utcMs) const override
    {
        ++asked;
        return utcMs < m_jump ? -12 * hour : 14 * hour;
    }

    mutable int asked = 0;

private:
    std::int64_t m_jump;
};

Retention countOf(const std::vector<Attempt>& attempts, const TimeZone& zone)
{
    return retentionOf({{{7, "X", 8, 56}, attempts}}, 3s, zone);
}

// Answered on the local day `day` of 2026 (1 = 1 January) at hh:mm.
AnswerRow row(const Fact& fact, std::chrono::milliseconds time, int wrong, int day, int hour = 17, int minute = 0)
{
    return {1, fact, {wrong, time, zone.utcOf(2026, 1, 1, hour, minute) + (day - 1) * msPerDay}};
}

AnswerRow clean(const Fact& fact, int day, int hour = 17, int minute = 0)
{
    return row(fact, 1500ms, 0, day, hour, minute);
}

Retention countOver(const std::vector<AnswerRow>& rows)
{
    std::map<Fact, std::vector<Attempt>> attempts;
    for (const AnswerRow& answer : rows)
        attempts[answer.fact].push_back(answer.attempt);
    return retentionOf(attempts, 3000ms, zone);
}

const Fact a{7, "X", 8, 56};
const Fact b{6, "X", 9, 54};
const Fact c{3, "+", 4, 7};
const Fact d{12, "-", 5, 7};

} // namespace

TEST(Retention, countsFluentFactsAskedAgainAfterTwoWeeksAndThoseThatStayedFluent)
{
    const Retention counted = countOver({
        clean(a, 1), clean(a, 2), clean(a, 16),          // fluent, back after 14 days, still quick: kept
        clean(b, 1), clean(b, 2), row(b, 2000ms, 1, 30), // fluent, back after 28 days, missed: lost
        clean(c, 1), clean(c, 2), row(c, 9000ms, 0, 16), // slow once: still 2 of the last 3, kept
        clean(d, 1), clean(d, 2), clean(d, 15),          // back after 13 days: not a long rest
    });
    EXPECT_EQ(counted, (Retention{3, 2}));
}

TEST(Retention, onlyAFluentFactCountsAndTheRestIsInLocalCalendarDays)
{
    EXPECT_EQ(countOver({row(a, 9000ms, 0, 1), clean(a, 40)}), Retention{}) << "slow before the rest";
    EXPECT_EQ(countOver({clean(a, 1), clean(a, 2, 23, 30), clean(a, 16, 0, 10)}), (Retention{1, 1}))
        << "23:30 to 00:10 fourteen days later is two weeks in the calendar";
    EXPECT_EQ(countOver({clean(a, 1), clean(a, 2, 0, 10), clean(a, 15, 23, 30)}), Retention{})
        << "00:10 to 23:30 thirteen days later is not";
}

TEST(Retention, saysWhatItFoundOrThatThereIsNothingYet)
{
    EXPECT_EQ(retentionText({}), "No fluent fact has been re-checked after a rest of two weeks yet.");
    EXPECT_EQ(retentionText({4, 3}),
              "Kept after a rest of two weeks or more: 3 of 4 fluent facts re-checked stayed fluent.");
    EXPECT_EQ(retentionText({1, 1}),
              "Kept after a rest of two weeks or more: 1 of 1 fluent fact re-checked stayed fluent.");
}

TEST(Retention, asksTheZoneOnlyNearALongRest_yetMissesNoneAcrossTheWidestChangeOfOffset)
{
    // A minute before local midnight on day 0, twelve hours behind; then local midnight of day 14,
    // fourteen ahead: under 12 days apart in UTC, 14 on the calendar.
    const std::int64_t first = msPerDay - 60'000 + 12 * hour;
    const std::int64_t fourteenthDay = 14 * msPerDay - 14 * hour;
    const JumpingZone zone(fourteenthDay);
    EXPECT_EQ(countOf({{0, 1s, first - hour}, {0, 1s, first}, {0, 1s, fourteenthDay}}, zone), (Retention{1, 1}));

    // A year of daily answers: no rest long enough to ask the zone about.
    std::vector<Attempt> daily;
    for (std::int64_t day = 0; day < 365; ++day)
        daily.push_back({0, 1s, day * msPerDay});
    const JumpingZone never(0);
    EXPECT_EQ(countOf(daily, never), (Retention{0, 0}));
    EXPECT_EQ(never.asked, 0);
}

TEST(Retention, sinceAMomentCountsTheReChecksFromThenOn_readingOnlyTheFewAttemptsBefore)
{
    FakeProgressRecord record;
    Player& mia = record.add("Mia");
    mia.fluencyThreshold = 3000ms;
    const DrillId drill = record.addDrill(mia.id, {0, 0, "multiply", 12, false, DrillKind::Tables}, 60s).id;
    for (const AnswerRow& answer : {
             clean(a, 1), clean(a, 2), clean(a, 16), clean(a, 40), // back on day 16 and again on day 40: kept twice
             clean(b, 1), clean(b, 2), clean(b, 3), clean(b, 4), clean(b, 5), row(b, 2000ms, 1, 30), // lost on day 30
             clean(c, 10), clean(c, 11), clean(c, 12),                                               // no rest since
         })
        record.addAnswer(drill, answer.fact, answer.attempt);
    const struct
    {
        int sinceDay;
        Retention counted;
    } cases[] = {
        {1, {3, 2}},  // the whole record: a on 16 and 40 kept, b on 30 lost
        {17, {2, 1}}, // b's re-check counted from the attempts before day 17, which stay unread otherwise
        {31, {1, 1}}, // a on 40 only
        {41, {0, 0}},
    };
    for (const auto& c : cases) {
        const std::int64_t since = zone.utcOf(2026, 1, 1, 0, 0) + (c.sinceDay - 1) * msPerDay;
        EXPECT_EQ(retentionSince(record, mia, zone, since), c.counted) << "since day " << c.sinceDay;
    }
    EXPECT_EQ(retentionSince(record, mia, zone, 0), retention(record, mia, zone));
}
