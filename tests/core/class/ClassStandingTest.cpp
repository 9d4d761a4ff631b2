// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/class/ClassStanding.h"

#include "core/check/CheckScore.h"

#include "fakes/CoreFakes.h"
#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

#include <set>

using namespace std::chrono_literals;

namespace {

constexpr std::int64_t hourMs = 3'600'000;

std::int64_t utcAt(int year, int month, int day, int hour, int minute = 0)
{
    return daysFromCivil(year, month, day) * msPerDay + hour * hourMs + minute * 60'000;
}

Attempt quick()
{
    return {0, 1500ms, 0};
}

Attempt slow()
{
    return {0, 5000ms, 0};
}

// A child's answers, each fact answered in the attempts given, in a drill of its own.
void answer(FakeProgressRecord& record, PlayerId child, const char* operation, int top, const Fact& fact,
            std::initializer_list<Attempt> attempts)
{
    const DrillId drill = record.addDrill(child, {0, 0, operation, top}, 60s).id;
    for (const Attempt& attempt : attempts)
        record.addAnswer(drill, fact, attempt);
}

const TableStanding& tableOf(const ChildStanding& child, std::string_view operation, int table)
{
    for (const OperationStanding& standing : child.operations) {
        if (standing.operation == operation)
            return standing.tables.at(static_cast<std::size_t>(table - 2));
    }
    throw std::out_of_range("no such operation");
}

} // namespace

// A table holds both orders of its facts within the grid's range, each fact once: the 7 table of
// multiplication up to 10 holds 7 X 1 to 7 X 10 and the 7 of 2 X 7 to 10 X 7 (18 facts); a fact
// outside it does not count there, and a fluent status is read from the latest attempts alone.
TEST(ClassStanding, countsTheFluentFactsOfEachTableAsTheGridsCountATable)
{
    FakeProgressRecord record;
    const PlayerId leo = record.add("Leo").id;
    answer(record, leo, "multiply", 10, {7, "X", 8, 56}, {quick(), quick()});
    answer(record, leo, "multiply", 10, {8, "X", 7, 56}, {quick(), quick()});
    answer(record, leo, "multiply", 10, {7, "X", 3, 21}, {slow(), slow()});
    answer(record, leo, "multiply", 10, {7, "X", 7, 49}, {quick(), quick()});
    answer(record, leo, "multiply", 10, {2, "X", 2, 4}, {quick(), quick()});
    // Fluent once, but the latest three attempts are slow: no longer fluent.
    answer(record, leo, "multiply", 10, {9, "X", 7, 63}, {quick(), quick(), slow(), slow(), slow()});
    // 12 - 5 = 7 is in the tables of 5 and of 7 of subtraction.
    answer(record, leo, "subtract", 10, {12, "-", 5, 7}, {quick(), quick()});

    const ClassStanding standing = classStanding(record, record.players(), utcZone(), 0);
    ASSERT_EQ(standing.children.size(), 1u);
    const ChildStanding& child = standing.children.front();
    const struct
    {
        const char* operation;
        int table;
        TableStanding expected;
    } cases[] = {
        {"multiply", 7, {7, 3, 18}}, // 7 X 8, 8 X 7, 7 X 7
        {"multiply", 8, {8, 2, 18}}, // 7 X 8, 8 X 7
        {"multiply", 2, {2, 1, 18}}, // 2 X 2, once though it is in its row and its column
        {"multiply", 9, {9, 0, 18}}, {"subtract", 5, {5, 1, 18}},
        {"subtract", 7, {7, 1, 18}}, {"subtract", 12, {12, 0, 0}}, // no such table: the grid stops at 10
        {"add", 7, {7, 0, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.table));
        if (c.expected.facts == 0) {
            EXPECT_EQ(tableOf(child, c.operation, 10).table, 10);
            EXPECT_THROW(tableOf(child, c.operation, c.table), std::out_of_range);
            continue;
        }
        EXPECT_EQ(tableOf(child, c.operation, c.table), c.expected);
    }
}

// The columns of the class line up: every child reaches the largest grid of any child, and each
// child's facts are fluent or not by their own threshold.
TEST(ClassStanding, everyChildHasTheClassTablesAndTheirOwnThreshold)
{
    FakeProgressRecord record;
    record.add("Ada");
    record.add("Ben");
    Player& ada = record.people[0];
    Player& ben = record.people[1];
    ada.fluencyThreshold = 2000ms;
    ben.fluencyThreshold = 3000ms;
    const Attempt middling{0, 2500ms, 0};
    for (const PlayerId child : {ada.id, ben.id})
        answer(record, child, "multiply", 5, {7, "X", 8, 56}, {middling, middling});
    answer(record, ada.id, "multiply", 12, {12, "X", 3, 36}, {quick(), quick()});

    const ClassStanding standing = classStanding(record, record.players(), utcZone(), 0);
    ASSERT_EQ(standing.children.size(), 2u);
    const ChildStanding& first = standing.children[0];
    const ChildStanding& second = standing.children[1];
    EXPECT_EQ(first.player.name, "Ada");
    EXPECT_EQ(tableOf(first, "multiply", 7).fluent, 0);  // 2.5 s is slow within 2 s
    EXPECT_EQ(tableOf(second, "multiply", 7).fluent, 1); // and fluent within 3 s
    // Ben never went past 10, yet his row has the table of 12, up to 12: 12 X 1..12 and 2..11 X 12.
    EXPECT_EQ(tableOf(second, "multiply", 12), (TableStanding{12, 0, 22}));
    EXPECT_EQ(tableOf(first, "multiply", 12), (TableStanding{12, 1, 22}));
    // Addition was drilled by nobody: the smallest grid, to 10.
    EXPECT_EQ(second.operations.front().topNumber, 10);
}

// Days and weeks follow the local calendar: a drill late on Sunday evening in UTC may be Monday
// morning where the class is. The week begins as the desktop begins it.
TEST(ClassStanding, lastDayAndThisWeeksMinutesFollowTheLocalCalendar)
{
    const FixedOffsetZone zone(10 * hourMs);
    FakeProgressRecord record;
    const PlayerId leo = record.add("Leo").id;
    record.add("Mia"); // never practised
    // Local times, ten hours ahead of UTC; 2026-12-14 is a Monday.
    const auto local = [](int day, int hour, int minute = 0) {
        return utcAt(2026, 12, day, hour, minute) - 10 * hourMs;
    };
    record.addDrill(leo, {0, local(12, 16), "add", 10}, 11min);    // Saturday
    record.addDrill(leo, {0, local(13, 23, 30), "add", 10}, 7min); // Sunday night
    record.addDrill(leo, {0, local(14, 1), "multiply", 10}, 5min); // Monday, still Sunday in UTC
    record.addDrill(leo, {0, local(16, 8), "multiply", 10}, 90s);  // Wednesday, still Tuesday in UTC
    const std::int64_t now = local(16, 9);

    const struct
    {
        int firstDayOfWeek;
        std::chrono::milliseconds week;
        const char* weekText;
    } cases[] = {
        {mondayFirst, 6min + 30s, "7 minutes"}, {7, 13min + 30s, "14 minutes"}, // a week that begins on Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstDayOfWeek);
        const ClassStanding standing = classStanding(record, record.players(), zone, now, c.firstDayOfWeek);
        ASSERT_EQ(standing.children.size(), 2u);
        const ChildStanding& child = standing.children[0];
        EXPECT_EQ(child.lastPractisedDay, daysFromCivil(2026, 12, 16));
        EXPECT_EQ(child.practisedThisWeek, c.week);
        EXPECT_EQ(thisWeekName(child), std::string("Leo, this week: ") + c.weekText);
        EXPECT_EQ(lastPractisedName(child), "Leo, last practised: 2026-12-16");
        const ChildStanding& never = standing.children[1];
        EXPECT_EQ(never.lastPractisedDay, std::nullopt);
        EXPECT_EQ(lastPractisedName(never), "Mia, last practised: never");
        EXPECT_EQ(thisWeekName(never), "Mia, this week: 0 minutes");
    }
}

TEST(ClassStanding, eachChildsLatestCheck_isTheNewestOfTheirChecks_onItsLocalDay)
{
    const FixedOffsetZone zone(10 * hourMs);
    FakeProgressRecord record;
    const PlayerId leo = record.add("Leo").id;
    const PlayerId mia = record.add("Mia").id;
    const auto check = [&record](PlayerId child, std::int64_t utcMs, int right) {
        const DrillId drill = record.addDrill(child, {0, utcMs, "multiply", 12, false, DrillKind::Check}, 150s).id;
        for (int question = 0; question < checkQuestions; ++question)
            record.addAnswer(drill, {question % 11 + 2, "X", 4, (question % 11 + 2) * 4},
                             question < right ? quick() : Attempt{1, notAnsweredRight, 0});
    };
    check(leo, utcAt(2026, 3, 3, 20), 21);                                // 4 March, ten hours ahead
    check(leo, utcAt(2026, 2, 24, 9), 18);                                // recorded after it, done before it
    record.addDrill(leo, {0, utcAt(2026, 3, 5, 9), "multiply", 12}, 60s); // the tables since: no check
    answer(record, mia, "multiply", 12, {7, "X", 8, 56}, {quick(), quick()});

    const ClassStanding standing = classStanding(record, record.players(), zone, utcAt(2026, 3, 6, 9));
    ASSERT_EQ(standing.children.size(), 2u);
    const ChildStanding& leos = standing.children[0];
    EXPECT_EQ(leos.latestCheck, (LatestCheck{21, 25, daysFromCivil(2026, 3, 4)}));
    EXPECT_EQ(latestCheckName(leos), "Leo, latest times tables check: 21 out of 25 on 2026-03-04");
    const ChildStanding& mias = standing.children[1];
    EXPECT_EQ(mias.latestCheck, std::nullopt);
    EXPECT_EQ(latestCheckName(mias), "Mia, latest times tables check: none yet");
}

// The record as the class reads it, counting its reads of drills' answers.
class CountedReads final : public ProgressRecord
{
public:
    explicit CountedReads(const FakeProgressRecord& record)
        : m_record(record)
    {}
    std::vector<Player> players() const override { return m_record.players(); }
    std::optional<Player> addPlayer(const std::string&) override { return std::nullopt; }
    bool renamePlayer(PlayerId, const std::string&) override { return false; }
    bool removePlayer(PlayerId) override { return false; }
    bool saveSettings(const Player&) override { return false; }
    std::vector<DrillSummary> drills(PlayerId player) const override { return m_record.drills(player); }
    std::map<Fact, std::vector<Attempt>> attempts(PlayerId player, const std::string& sign) const override
    {
        return m_record.attempts(player, sign);
    }
    std::vector<AnswerRow> answers(PlayerId player) const override { return m_record.answers(player); }
    std::vector<AnswerRow> drillAnswers(const std::vector<DrillSummary>& drills) const override
    {
        ++drillReads;
        return m_record.drillAnswers(drills);
    }

    mutable int drillReads = 0;

private:
    const FakeProgressRecord& m_record;
};

// A class where every child did a check reads their checks' answers once, not once a child: on a
// shared record of a school year each read is a pass over every answer of the class.
TEST(ClassStanding, theChildrensChecksAreReadTogether)
{
    FakeProgressRecord record;
    for (const char* name : {"Ada", "Bo", "Cy"}) {
        const PlayerId child = record.add(name).id;
        const DrillId check = record.addDrill(child, {0, 1000, "multiply", 12, false, DrillKind::Check}, 150s).id;
        record.addAnswer(check, {7, "X", 8, 56}, quick());
    }
    const CountedReads counted(record);

    const ClassStanding standing = classStanding(counted, record.players(), utcZone(), 2000);
    EXPECT_EQ(counted.drillReads, 1);
    for (const ChildStanding& child : standing.children)
        EXPECT_EQ(child.latestCheck, (LatestCheck{1, 1, 0})) << child.player.name;
}

TEST(ClassStanding, aWeekBeginsOnTheDesktopsFirstDay)
{
    const std::int64_t monday = daysFromCivil(2026, 12, 14);
    const struct
    {
        std::int64_t day;
        int firstDayOfWeek;
        std::int64_t began;
    } cases[] = {
        {monday, mondayFirst, monday},
        {monday + 6, mondayFirst, monday}, // Sunday ends the week
        {monday + 7, mondayFirst, monday + 7},
        {monday, 7, monday - 1},     // a week of Sunday to Saturday
        {monday + 6, 7, monday + 6}, // Sunday begins it
        {monday + 5, 6, monday + 5}, // Saturday begins it
        {-1, mondayFirst, -3},       // 1969-12-31, a Wednesday: the week began on Monday the 29th
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.firstDayOfWeek));
        EXPECT_EQ(weekStartDay(c.day, c.firstDayOfWeek), c.began);
    }
}

TEST(ClassStanding, aCellIsReadAsTheChildTheTableAndItsFluentFacts)
{
    const struct
    {
        const char* operation;
        const char* name;
    } cases[] = {
        {"add", "Leo, 7 plus table: 9 of 12 fluent"},
        {"subtract", "Leo, 7 minus table: 9 of 12 fluent"},
        {"multiply", "Leo, 7 times table: 9 of 12 fluent"},
        {"divide", "Leo, 7 division table: 9 of 12 fluent"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classCellName("Leo", c.operation, {7, 9, 12}), c.name);
}

TEST(ClassStanding, theChildrenAreThePlayersOfTheRoll)
{
    const std::vector<Player> players{{1, "Ada"}, {2, "Ben"}, {3, "Cy"}};
    const ClassRoll roll{"class-uuid", {{3, "uuid-cy"}, {1, "uuid-ada"}, {9, "uuid-gone"}}};
    const std::vector<Player> children = classChildren(players, roll);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, "Ada");
    EXPECT_EQ(children[1].name, "Cy");
}

// The colour steps cut the facts at whole quarters, and the legend's words say the same cuts.
TEST(ClassStanding, aTablesColourStepFollowsItsShareOfFluentFacts)
{
    const struct
    {
        TableStanding table;
        int step;
        const char* legend;
    } cases[] = {
        {{7, 0, 18}, 0, "0 %"},           {{7, 1, 18}, 1, "1\u201324 %"},  {{7, 4, 18}, 1, "1\u201324 %"},
        {{7, 5, 20}, 2, "25\u201349 %"},  {{7, 9, 18}, 3, "50\u201374 %"}, {{7, 14, 18}, 4, "75\u201399 %"},
        {{7, 17, 18}, 4, "75\u201399 %"}, {{7, 18, 18}, 5, "100 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.table.fluent) + " of " + std::to_string(c.table.facts));
        EXPECT_EQ(heatStep(c.table), c.step);
        EXPECT_EQ(heatStepText(heatStep(c.table)), c.legend);
    }
    // Each step its own colour, and the number on the darker half in white.
    std::set<std::string_view> fills;
    for (int step = 0; step < heatSteps; ++step)
        fills.insert(heatColour(step).fill);
    EXPECT_EQ(fills.size(), static_cast<std::size_t>(heatSteps));
    EXPECT_FALSE(heatColour(0).dark);
    EXPECT_TRUE(heatColour(heatSteps - 1).dark);
}
