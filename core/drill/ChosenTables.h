// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/MissedFacts.h"
#include "core/record/Fact.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The tables an adult sets for a child. A table holds both orders of its facts: the 7 table
// holds 7 X 3 and 3 X 7, 10 + 7 and 7 + 10, and the subtractions and divisions that undo them
// (10 - 3 = 7 and 10 - 7 = 3, 21 / 7 = 3 and 21 / 3 = 7). So a fact belongs to the two tables of
// the grid's row and column: the two numbers of an addition or multiplication, the number taken
// away or divided by and the answer of a subtraction or division.

struct Player;
class RandomSource;

using TableSet = std::set<int>;

// The tables set for the player's operation (a token); empty when none is set, which means all.
const TableSet& tablesFor(const Player& player, std::string_view operation);

// The tables an adult can set: 2 to 20, as the grids' rows go (the drill never asks the table of 1).
inline constexpr int lowestSettableTable = 2;
inline constexpr int highestSettableTable = 20;

// Whether every token of `tables` names an operation and every table in it can be set: what the
// record agrees to keep for a player.
bool canBeSet(const std::map<std::string, TableSet, std::less<>>& tables);

// The two tables a fact belongs to, its grid row first.
std::pair<int, int> factTables(const Fact& fact);
// Whether the fact belongs to one of `tables`; every fact does when none is set.
bool inTables(const Fact& fact, const TableSet& tables);

// Whether a drill of the range up to `topNumber` reaches any of `tables`: when it does not,
// chosenTablesDrill asks nothing, and the setup screens say so instead of starting.
bool rangeHoldsTables(int topNumber, const TableSet& tables);

// A drill of the tables restricted to `tables` (not empty): the questions of the range up to
// `topNumber` that belong to them, table by table as the drill goes through its range, each
// table's questions in order or drawn at random. Empty when the range holds none of them.
std::vector<Miss> chosenTablesDrill(std::string_view operation, int topNumber, bool inOrder, const TableSet& tables,
                                    RandomSource& random);
