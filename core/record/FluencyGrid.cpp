// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/FluencyGrid.h"

#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"
#include "core/review/Review.h"
#include "core/words/SpokenText.h"

#include <algorithm>

namespace {

// The fact at a table and a number, as the drill shows it.
Fact factAt(const Operation& operation, int table, int number)
{
    // The result is brought to int here, so both kinds of fact below are built from plain ints.
    const auto apply = [&operation](int a, int b) { return static_cast<int>(operation.apply(a, b)); };
    const std::string sign(operation.sign);
    // The player answers with the column number here, so the first operand is worked back from it:
    // table 4, number 5 gives 20 / 4 = 5, and table 5, number 7 gives 12 - 5 = 7. Divisions
    // therefore come out exact and differences are at least 1. Any answer-drawing operation other
    // than Divide takes the sum.
    if (operation.drawsAnswers) {
        const int first = operation.token == Tokens::Divide ? table * number : table + number;
        return {first, sign, table, number};
    }
    return {table, sign, number, apply(table, number)};
}

} // namespace

// Starting from the smallest size means a player with no drill of this operation still gets a grid
// of 10. Drills of every kind count, finished or not. Top numbers 12 and 15 give 15; a 25 is cut
// to 20.
int gridTopNumber(const std::vector<DrillSummary>& drills, std::string_view operation)
{
    int top = smallestGrid;
    for (const DrillSummary& drill : drills) {
        if (drill.start.operation == operation)
            top = std::max(top, drill.start.topNumber);
    }
    return std::min(top, largestGrid);
}

FluencyGrid fluencyGrid(std::string_view operation, int topNumber, const std::map<Fact, std::vector<Attempt>>& attempts,
                        std::chrono::milliseconds threshold, const TimeZone& zone, std::int64_t nowUtcMs,
                        const TableSet& tables)
{
    FluencyGrid grid{std::string(operation), topNumber, {}};
    // Worked out once, so each cell is judged against the same local day.
    const std::int64_t today = localDay(zone, nowUtcMs);
    const Operation* found = findOperation(operation);
    // An unknown token yields a grid without rows, which countStatuses turns into all zeros.
    if (!found)
        return grid;
    // One shared empty list for facts without attempts: the reference below can bind to it or to
    // the map's own list, and no attempts are copied.
    static const std::vector<Attempt> none;
    // Starting at 2 is what makes the row index table - 2. A top number of 10 gives 9 rows of 10
    // cells.
    for (int table = 2; table <= topNumber; ++table) {
        auto& row = grid.rows.emplace_back();
        for (int number = 1; number <= topNumber; ++number) {
            const Fact fact = factAt(*found, table, number);
            const auto at = attempts.find(fact);
            const std::vector<Attempt>& factAttempts = at == attempts.end() ? none : at->second;
            const bool practised = inTables(fact, tables);
            // A fact outside the tables gets no review day, which also keeps `due` false below.
            // Its status is still read from its attempts, so earlier practice stays visible.
            const std::optional<std::int64_t> day =
                practised ? reviewDay(factAttempts, threshold, zone) : std::optional<std::int64_t>{};
            // `day` must be tested before it is dereferenced. A review day already past still
            // counts as due: day 100 read on day 103 is due.
            row.push_back({fact, factStatus(factAttempts, threshold), day, day && *day <= today, practised});
        }
    }
    return grid;
}

// The four standings add up to the number of cells, those outside the set tables included. `due`
// is counted apart from them, so a slow fact that is due adds to both.
StatusCounts countStatuses(const FluencyGrid& grid)
{
    StatusCounts counts;
    for (const auto& row : grid.rows) {
        for (const GridCell& cell : row) {
            counts.due += cell.due ? 1 : 0;
            switch (cell.status) {
            case FactStatus::Fluent:
                ++counts.fluent;
                break;
            case FactStatus::Slow:
                ++counts.slow;
                break;
            case FactStatus::Missed:
                ++counts.missed;
                break;
            case FactStatus::NotYetAsked:
                ++counts.notYetAsked;
                break;
            }
        }
    }
    return counts;
}

// NotYetAsked leaves the switch for the last return, so every path yields a word.
std::string statusWord(FactStatus status, const Wording& wording)
{
    switch (status) {
    case FactStatus::Fluent:
        return wording.text(Words::StatusFluent);
    case FactStatus::Slow:
        return wording.text(Words::StatusSlow);
    case FactStatus::Missed:
        return wording.text(Words::StatusMissed);
    case FactStatus::NotYetAsked:
        break;
    }
    return wording.text(Words::StatusNotYetAsked);
}

// The view points at a string literal, so it stays valid after the call.
std::string_view statusMark(FactStatus status)
{
    switch (status) {
    case FactStatus::Fluent:
        return "\u2713";
    case FactStatus::Slow:
        return "~";
    case FactStatus::Missed:
        return "\u2717";
    case FactStatus::NotYetAsked:
        break;
    }
    return "\u00b7";
}

std::string cellMark(const GridCell& cell)
{
    std::string mark(statusMark(cell.status));
    if (cell.due)
        mark += dueMark;
    return mark;
}

// The order of the tests matters: a due cell also has a review day, so asking for the day first
// would announce "comes back" for a fact due today. Each ending wraps the finished name as its
// argument, which leaves its placement to the wording.
std::string cellName(const GridCell& cell, const Wording& wording)
{
    const std::string question =
        spokenQuestion(integerText(cell.fact.a), cell.fact.sign, integerText(cell.fact.b), wording);
    const std::string name = fill(wording.text(Words::CellName), {question, statusWord(cell.status, wording)});
    if (!cell.practised)
        return fill(wording.text(Words::CellNotSet), {name});
    if (cell.due)
        return fill(wording.text(Words::CellDueToday), {name});
    if (cell.reviewDay)
        return fill(wording.text(Words::CellComesBack), {name, wording.dayText(*cell.reviewDay)});
    return name;
}

// The due count is added around the finished line of standings because it overlaps them and is no
// fifth share of the total.
std::string countsText(const StatusCounts& counts, const Wording& wording)
{
    const std::string standings =
        fill(wording.text(Words::CountsLine),
             {wording.counted(Words::CountFluent, counts.fluent), wording.counted(Words::CountSlow, counts.slow),
              wording.counted(Words::CountMissed, counts.missed),
              wording.counted(Words::CountNotYetAsked, counts.notYetAsked)});
    return fill(wording.text(Words::CountsAndDue), {standings, wording.counted(Words::CountDueToday, counts.due)});
}
