// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Retention.h"
#include "core/record/CalendarTime.h"

#include "fakes/CoreFakes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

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
    RetentionCount count(3s, zone);
    for (const Attempt& attempt : attempts)
        count.add({1, {7, "X", 8, 56}, attempt});
    return count.retention();
}

} // namespace

TEST(Retention, countsAFluentFactAskedAgainAfterTwoWeeksOnTheCalendar_andWhetherItStayed)
{
    const Attempt quick{0, 1s, 0};
    const Attempt quickLater{0, 1s, msPerDay};
    const auto after = [](std::int64_t days, Attempt attempt) {
        attempt.answeredAtUtcMs = msPerDay + days * msPerDay;
        return attempt;
    };
    const struct
    {
        const char* what;
        std::vector<Attempt> attempts;
        Retention figure;
    } cases[] = {
        {"fluent, then quick after 14 days", {quick, quickLater, after(14, {0, 1s, 0})}, {1, 1}},
        {"fluent, then after 13 days: no long rest", {quick, quickLater, after(13, {0, 1s, 0})}, {0, 0}},
        {"fluent, then wrong after 20 days", {quick, quickLater, after(20, {1, 2s, 0})}, {1, 0}},
        {"fluent, then slow twice after 20 days",
         {quick, quickLater, after(20, {0, 5s, 0}), after(21, {0, 5s, 0})},
         {1, 1}},
        {"one quick answer is not yet fluent", {quickLater, after(20, {0, 1s, 0})}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countOf(c.attempts, utcZone()), c.figure) << c.what;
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
