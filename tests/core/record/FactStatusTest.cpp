// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An attempt: wrong answers before the right one, and its time.
Attempt at(int wrong, std::chrono::milliseconds time)
{
    // The moment is 0 in every attempt, so the cases differ in wrong answers, time and place in
    // the list alone.
    return {wrong, time, 0};
}

struct StatusCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold nothing but
    // letters, digits and underscores.
    const char* name;
    std::vector<Attempt> attempts; // oldest first
    // The longest time that still counts as quick; a time equal to it is within.
    std::chrono::milliseconds threshold;
    FactStatus status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatusCase. Without it a failure would show the case as raw bytes.
void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.name;
}

class FactStatusOf : public testing::TestWithParam<StatusCase>
{
};

} // namespace

// The rules in order: no attempts is NotYetAsked; a latest attempt with a wrong answer, or never
// answered right, is Missed; two clean attempts within the threshold among the last three is
// Fluent; the rest is Slow. With 3 s, the times 9 s, 1 s after a wrong answer, and 1 s leave one
// that is both clean and quick, hence Slow.
TEST_P(FactStatusOf, isTheFirstRuleThatHolds)
{
    EXPECT_EQ(factStatus(GetParam().attempts, GetParam().threshold), GetParam().status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FactStatusOf, testing::Values(
    StatusCase{"noAttempt",                          {},                                          3s, FactStatus::NotYetAsked},
    StatusCase{"oneQuickCleanIsNotYetTwo",           {at(0, 1s)},                                 3s, FactStatus::Slow},
    StatusCase{"twoQuickClean",                      {at(0, 1s), at(0, 2s)},                      3s, FactStatus::Fluent},
    StatusCase{"exactlyAtTheThresholdIsWithin",      {at(0, 3000ms), at(0, 3000ms)},              3s, FactStatus::Fluent},
    StatusCase{"oneMillisecondOverIsNot",            {at(0, 3000ms), at(0, 3001ms)},              3s, FactStatus::Slow},
    StatusCase{"latestHadAWrongAnswer",              {at(0, 1s), at(0, 1s), at(1, 1s)},           3s, FactStatus::Missed},
    StatusCase{"missedBeatsEverythingElse",          {at(0, 1s), at(0, 1s), at(0, 1s), at(2, 1s)}, 3s, FactStatus::Missed},
    StatusCase{"anOlderMissTwoCleanSince",           {at(1, 1s), at(0, 1s), at(0, 1s)},           3s, FactStatus::Fluent},
    StatusCase{"twoOfTheLastThreeOneMissInBetween",  {at(0, 1s), at(1, 1s), at(0, 1s)},           3s, FactStatus::Fluent},
    StatusCase{"onlyOneOfTheLastThreeClean",         {at(0, 9s), at(1, 1s), at(0, 1s)},           3s, FactStatus::Slow},
    StatusCase{"cleanButSlow",                       {at(0, 4s), at(0, 5s), at(0, 4s)},           3s, FactStatus::Slow},
    StatusCase{"theGentleThresholdForgivesIt",       {at(0, 4s), at(0, 5s), at(0, 4s)},           6s, FactStatus::Fluent},
    StatusCase{"olderThanTheLastThreeDoNotCount",    {at(0, 1s), at(0, 1s), at(0, 9s), at(1, 1s), at(0, 9s)}, 3s, FactStatus::Slow},
    StatusCase{"aQuickAnswerAfterAWrongOneIsNotClean", {at(1, 1s), at(0, 1s)},                    3s, FactStatus::Slow},
    StatusCase{"leftUnansweredAfterTwoClean",        {at(0, 1s), at(0, 1s), at(2, notAnsweredRight)}, 3s, FactStatus::Missed},
    StatusCase{"neverAnsweredRightIsNeverClean",     {at(0, 1s), at(0, notAnsweredRight)},        3s, FactStatus::Missed}
), [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(LatestAttempts, keepsEachFactsNewestAttemptsOldestFirst)
{
    // The base class trims what attempts() reads; a store overrides both, and its own tests
    // compare the two.
    class TwoFacts final : public ProgressRecord
    {
    public:
        // From here to answers() the overrides give back nothing or false; the data of this test
        // comes from attempts() alone.
        std::vector<Player> players() const override { return {}; }
        std::optional<Player> addPlayer(const std::string&) override { return {}; }
        bool renamePlayer(PlayerId, const std::string&) override { return false; }
        bool removePlayer(PlayerId) override { return false; }
        bool saveSettings(const Player&) override { return false; }
        std::vector<DrillSummary> drills(PlayerId) const override { return {}; }
        std::vector<AnswerRow> answers(PlayerId) const override { return {}; }
        std::map<Fact, std::vector<Attempt>> attempts(PlayerId, const std::string&) const override
        {
            // Ignores the player and the operation. One fact has four attempts, one more than the
            // limit asked for below, and the other has fewer than the limit.
            return {{{7, "X", 8, 56}, {at(0, 1s), at(1, 2s), at(0, 3s), at(0, 4s)}}, {{2, "X", 3, 6}, {at(0, 5s)}}};
        }
    } record;

    const auto latest = record.latestAttempts(1, "X", 3);
    // Of the four attempts the oldest, the clean one of 1 s, is dropped; the other three keep
    // their order.
    const std::vector<Attempt> lastThree{at(1, 2s), at(0, 3s), at(0, 4s)};
    EXPECT_EQ(latest.at({7, "X", 8, 56}), lastThree);
    // A fact with fewer attempts than the limit keeps what it has.
    EXPECT_EQ(latest.at({2, "X", 3, 6}), std::vector<Attempt>{at(0, 5s)});
    // The last three are one after a wrong answer, a clean one at exactly 3 s and a clean one of 4
    // s. The latest has no wrong answer, so the fact is not missed, but one quick clean attempt is
    // short of two.
    EXPECT_EQ(factStatuses(latest, 3s).at({7, "X", 8, 56}), FactStatus::Slow);
}
