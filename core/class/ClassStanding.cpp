// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/class/ClassStanding.h"

#include "core/check/CheckScore.h"
#include "core/drill/ChosenTables.h"
#include "core/drill/OperationTable.h"
#include "core/record/FluencyGrid.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// 1970-01-01 was a Thursday: day 0 is the fourth day of a week that begins on Monday.
constexpr std::int64_t thursday = 3; // days after Monday

// The largest grid any child's drills reach in the operation, so every row has the same tables.
int classTopNumber(const std::vector<std::vector<DrillSummary>>& drills, std::string_view operation)
{
    // Starting from the smallest grid gives a class without drills its columns too.
    int top = smallestGrid;
    for (const std::vector<DrillSummary>& theirs : drills)
        top = std::max(top, gridTopNumber(theirs, operation));
    return top;
}

OperationStanding operationStanding(const ProgressRecord& record, const Player& child, const Operation& operation,
                                    int topNumber)
{
    OperationStanding standing{std::string(operation.token), topNumber, {}};
    // There is no column for the table of 1; a fact with tables 1 and 7 counts under 7 alone.
    for (int table = 2; table <= topNumber; ++table)
        standing.tables.push_back({table, 0, 0});
    const std::map<Fact, FactStatus> statuses = factStatuses(
        record.latestAttempts(child.id, std::string(operation.sign), attemptsForStatus), child.fluencyThreshold);
    // The grid lays out the facts of the range; their standings come from the statuses alone.
    const FluencyGrid grid = fluencyGrid(operation.token, topNumber, {}, child.fluencyThreshold);
    for (const auto& row : grid.rows) {
        for (const GridCell& cell : row) {
            // A fact without a status still counts among the table's facts, just not as fluent, so
            // the share is of the whole grid and not of what was practised.
            const auto found = statuses.find(cell.fact);
            const bool fluent = found != statuses.end() && found->second == FactStatus::Fluent;
            const auto [first, second] = factTables(cell.fact);
            for (TableStanding& table : standing.tables) {
                // A fact with tables 3 and 7 counts under both, so the columns' facts add up to
                // more than the grid holds. One whose tables are both 7 counts once, because a
                // single test covers both.
                if (table.table == first || table.table == second) {
                    ++table.facts;
                    table.fluent += fluent ? 1 : 0;
                }
            }
        }
    }
    return standing;
}

// Each child's latest check, from one read of the class's checks' answers alone, however many
// years of practice lie beside them. `drills`: each child's, in the standing's order.
void addLatestChecks(ClassStanding& standing, const ProgressRecord& record,
                     const std::vector<std::vector<DrillSummary>>& drills, const TimeZone& zone)
{
    std::vector<DrillSummary> checks;
    // Leads from a check back to its child's place in `standing.children`, which therefore must
    // already be filled in the same order as `drills`.
    std::map<DrillId, std::size_t> childOf;
    for (std::size_t i = 0; i < drills.size(); ++i) {
        for (const DrillSummary& drill : drills[i]) {
            if (drill.start.kind == DrillKind::Check) {
                checks.push_back(drill);
                childOf.emplace(drill.id, i);
            }
        }
    }
    // Oldest first: each child's last is their latest.
    for (const CheckScore& score : checkScores(record, checks)) {
        if (const auto found = childOf.find(score.drill); found != childOf.end())
            standing.children[found->second].latestCheck =
                LatestCheck{score.right, score.asked, localDay(zone, score.startedUtcMs)};
    }
}

// An operation that is none of these three gets the words for addition.
Words tableWordsOf(std::string_view operation)
{
    if (operation == "subtract")
        return Words::ClassTableSubtraction;
    if (operation == "multiply")
        return Words::ClassTableMultiplication;
    if (operation == "divide")
        return Words::ClassTableDivision;
    return Words::ClassTableAddition;
}

} // namespace

// Gives the day number on which the week holding `day` begins. For day 0, a Thursday, and weeks
// from Monday, 3 days have passed, so the week began on day -3.
std::int64_t weekStartDay(std::int64_t day, int firstDayOfWeek)
{
    const std::int64_t sinceMonday = day + thursday;
    const std::int64_t sinceFirst = sinceMonday - (firstDayOfWeek - mondayFirst);
    // Rounding down keeps the remainder from 0 to 6 for negative numbers too. For day 0 and a week
    // that begins six days after Monday, `sinceFirst` is -3 and the remainder 4, so the week began
    // on day -4, a Sunday. Division towards zero would give day 3, after the day asked about.
    return day - (sinceFirst - floorDiv(sinceFirst, 7) * 7);
}

// The children keep the order of `players`; an id on the roll that no player has adds nothing.
std::vector<Player> classChildren(const std::vector<Player>& players, const ClassRoll& roll)
{
    std::vector<Player> children;
    std::copy_if(players.begin(), players.end(), std::back_inserter(children),
                 [&roll](const Player& player) { return roll.children.contains(player.id); });
    return children;
}

ClassStanding classStanding(const ProgressRecord& record, const std::vector<Player>& children, const TimeZone& zone,
                            std::int64_t nowUtcMs, int firstDayOfWeek)
{
    // Read once for the whole class before any child is worked out, since the top number of each
    // operation depends on everyone's drills. Index i means the same child in `drills`, `children`
    // and `standing.children`.
    std::vector<std::vector<DrillSummary>> drills;
    for (const Player& child : children)
        drills.push_back(record.drills(child.id));
    const std::int64_t weekBegan = weekStartDay(localDay(zone, nowUtcMs), firstDayOfWeek);

    ClassStanding standing;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // This reference holds only until the next emplace_back, which may move the children.
        ChildStanding& child = standing.children.emplace_back();
        child.player = children[i];
        for (const DrillSummary& drill : drills[i]) {
            const std::int64_t day = localDay(zone, drill.start.startedUtcMs);
            // The first drill supplies its own day to compare with, and the maximum makes the
            // order of the drills unimportant.
            child.lastPractisedDay = std::max(child.lastPractisedDay.value_or(day), day);
            // A drill belongs wholly to the day it started, even if it ran past midnight into a
            // new week. One dated after this week is left out, and a negative time adds nothing.
            if (day >= weekBegan && day < weekBegan + 7)
                child.practisedThisWeek += std::max(drill.time, std::chrono::milliseconds{0});
        }
        for (const Operation& operation : allOperations())
            child.operations.push_back(
                operationStanding(record, child.player, operation, classTopNumber(drills, operation.token)));
    }
    // Comes after the loop because it writes into children that must exist by then.
    addLatestChecks(standing, record, drills, zone);
    return standing;
}

std::string tableWords(std::string_view operation, int table, const Wording& wording)
{
    return fill(wording.text(tableWordsOf(operation)), {std::to_string(table)});
}

std::string classCellName(const std::string& child, std::string_view operation, const TableStanding& table,
                          const Wording& wording)
{
    // The number of facts chooses the counted wording; the number of fluent ones is filled in
    // beside the child and the table.
    return fill(wording.counted(Words::ClassCellName, table.facts),
                {child, tableWords(operation, table.table, wording), std::to_string(table.fluent)});
}

std::string lastPractisedText(const ChildStanding& child, const Wording& wording)
{
    return child.lastPractisedDay ? wording.dayText(*child.lastPractisedDay) : wording.text(Words::ClassNeverPractised);
}

std::string thisWeekText(const ChildStanding& child, const Wording& wording)
{
    // Rounded up, so that a short practice does not show as none: 1 second gives 1 minute, 61
    // seconds give 2, and no practice stays 0.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(child.practisedThisWeek);
    return wording.counted(Words::Minutes, minutes.count());
}

// Built on the cell's own text, so the name and the cell always say the same.
std::string lastPractisedName(const ChildStanding& child, const Wording& wording)
{
    return fill(wording.text(Words::ClassLastPractisedName), {child.player.name, lastPractisedText(child, wording)});
}

std::string thisWeekName(const ChildStanding& child, const Wording& wording)
{
    return fill(wording.text(Words::ClassThisWeekName), {child.player.name, thisWeekText(child, wording)});
}

std::string latestCheckText(const ChildStanding& child, const Wording& wording)
{
    // A check left before its first answer is still a check, and shows as 0 out of 0.
    if (!child.latestCheck)
        return wording.text(Words::ClassNoCheck);
    const LatestCheck& check = *child.latestCheck;
    return fill(wording.text(Words::CheckScoreOnDay),
                {std::to_string(check.right), std::to_string(check.asked), wording.dayText(check.day)});
}

std::string latestCheckName(const ChildStanding& child, const Wording& wording)
{
    return fill(wording.text(Words::ClassLatestCheckName), {child.player.name, latestCheckText(child, wording)});
}

// The first and last steps are kept for none and all; whatever lies between falls into quarters.
// Of 11 facts, 2 fluent give 8 / 11 = 0 and step 1, 3 give 12 / 11 = 1 and step 2, 10 give 40 / 11
// = 3 and step 4, and only 11 reach step 5.
int heatStep(const TableStanding& table)
{
    // Also keeps a table without facts away from the division below.
    if (table.fluent <= 0 || table.facts <= 0)
        return 0;
    if (table.fluent >= table.facts)
        return heatSteps - 1;
    return 1 + std::min(3, table.fluent * 4 / table.facts);
}

HeatColour heatColour(int step)
{
    static constexpr std::array<HeatColour, heatSteps> steps{{
        {"#fde725", false},
        {"#a0da39", false},
        {"#4ac16d", false},
        {"#1fa187", false},
        {"#365c8d", true},
        {"#440154", true},
    }};
    // A step out of range takes the colour of the nearer end, where at() alone would throw.
    return steps.at(static_cast<std::size_t>(std::clamp(step, 0, heatSteps - 1)));
}

std::string heatStepText(int step, const Wording& wording)
{
    // The bounds of each step in whole per cent, as heatStep divides the facts into quarters.
    static constexpr std::array<std::pair<int, int>, heatSteps> bounds{
        {{0, 0}, {1, 24}, {25, 49}, {50, 74}, {75, 99}, {100, 100}}};
    // These bounds must change together with heatStep: 3 of 11 facts are 27 per cent, which is
    // step 2 there and 25 to 49 here.
    const auto [low, high] = bounds.at(static_cast<std::size_t>(std::clamp(step, 0, heatSteps - 1)));
    // Only the first and last steps have equal bounds, and they are said as one number.
    if (low == high)
        return fill(wording.text(Words::ClassShareExact), {std::to_string(low)});
    return fill(wording.text(Words::ClassShareRange), {std::to_string(low), std::to_string(high)});
}
