// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/OperationTable.h"

#include <gtest/gtest.h>

struct RangeCase
{
    int topNumber;
    TableSet tables;
    bool holds;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << "up to " << c.topNumber << ", " << c.tables.size() << " tables from "
         << (c.tables.empty() ? 0 : *c.tables.begin());
}

class RangeHoldsTables : public testing::TestWithParam<RangeCase>
{
};

// The setup screens refuse a drill when the range reaches none of the tables: exactly when the
// drill of those tables would ask nothing, for every operation.
TEST_P(RangeHoldsTables, agreesWithTheDrillOfThoseTables)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(rangeHoldsTables(c.topNumber, c.tables), c.holds);
    for (const Operation& operation : allOperations()) {
        SeededTestRandom random{7u};
        for (const bool inOrder : {true, false}) {
            EXPECT_EQ(!chosenTablesDrill(operation.token, c.topNumber, inOrder, c.tables, random).empty(), c.holds)
                << operation.token;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeHoldsTables,
                         testing::Values(RangeCase{5, {2, 5, 10}, true}, RangeCase{5, {5}, true},
                                         RangeCase{5, {6}, false}, RangeCase{12, {13, 20}, false},
                                         RangeCase{12, {12, 20}, true}, RangeCase{20, {20}, true},
                                         RangeCase{10, {}, false}));
