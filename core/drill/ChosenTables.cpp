// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ChosenTables.h"

#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "core/drill/RandomSource.h"
#include "core/record/ProgressRecord.h"

#include <algorithm>
#include <string>

namespace {

// The question at a table (the number that stays for a round of the drill) and the number drawn
// with it, as the drill shows it.
Miss questionAt(const Operation& operation, int table, int number)
{
    const std::string sign(operation.sign);
    if (!operation.drawsAnswers)
        return {table, sign, number, static_cast<int>(operation.apply(table, number))};
    const int first = operation.token == Tokens::Divide ? table * number : table + number;
    return {first, sign, table, number};
}

void shuffle(std::vector<Miss>& questions, RandomSource& random)
{
    for (std::size_t left = questions.size(); left > 1; --left) {
        const auto drawn = static_cast<std::size_t>(random.pickBetween(0, static_cast<int>(left) - 1));
        std::swap(questions[drawn], questions[left - 1]);
    }
}

} // namespace

const TableSet& tablesFor(const Player& player, std::string_view operation)
{
    static const TableSet all;
    const auto set = player.tables.find(operation);
    return set == player.tables.end() ? all : set->second;
}

bool canBeSet(const std::map<std::string, TableSet, std::less<>>& tables)
{
    for (const auto& [operation, set] : tables) {
        if (!findOperation(operation))
            return false;
        if (!set.empty() && (*set.begin() < lowestSettableTable || *set.rbegin() > highestSettableTable))
            return false;
    }
    return true;
}

std::pair<int, int> factTables(const Fact& fact)
{
    const Operation* operation = findOperationBySign(fact.sign);
    if (operation && operation->drawsAnswers)
        return {fact.b, fact.answer};
    return {fact.a, fact.b};
}

bool inTables(const Fact& fact, const TableSet& tables)
{
    if (tables.empty())
        return true;
    const auto [row, column] = factTables(fact);
    return tables.contains(row) || tables.contains(column);
}

bool rangeHoldsTables(int topNumber, const TableSet& tables)
{
    // The drill's second number runs from 1 to the top, so a table up to the top is asked there
    // even where no round of the drill is that table.
    return std::any_of(tables.begin(), tables.end(),
                       [topNumber](int table) { return table >= 1 && table <= topNumber; });
}

std::vector<Miss> chosenTablesDrill(std::string_view operation, int topNumber, bool inOrder, const TableSet& tables,
                                    RandomSource& random)
{
    std::vector<Miss> drill;
    const Operation* found = findOperation(operation);
    if (!found)
        return drill;
    // Only an operation that offers an order goes in order; the others draw within each table.
    const bool ordered = inOrder && found->offersOrder();
    for (int table = 2; table <= topNumber; ++table) {
        std::vector<Miss> round;
        for (int number = 1; number <= topNumber; ++number) {
            if (tables.contains(table) || tables.contains(number))
                round.push_back(questionAt(*found, table, number));
        }
        if (!ordered)
            shuffle(round, random);
        drill.insert(drill.end(), round.begin(), round.end());
    }
    return drill;
}
