// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ChosenTables.h"

#include <gtest/gtest.h>

using Tables = std::map<std::string, TableSet, std::less<>>;

TEST(ChosenTables, canBeSet_onlyOperationsTokensAndTablesFromTwoToTwenty)
{
    const struct
    {
        Tables tables;
        bool settable;
    } cases[] = {
        {{}, true},
        {{{"add", {}}}, true},
        {{{"add", {2, 20}}, {"subtract", {7}}, {"multiply", {3, 9}}, {"divide", {12}}}, true},
        {{{"add", {1}}}, false},
        {{{"multiply", {2, 21}}}, false},
        {{{"divide", {0, 5}}}, false},
        {{{"times", {7}}}, false},
        {{{"Add", {7}}}, false},
        {{{"", {}}}, false},
        {{{"add", {7}}, {"X", {7}}}, false},
    };
    for (const auto& [tables, settable] : cases) {
        SCOPED_TRACE(testing::PrintToString(tables));
        EXPECT_EQ(canBeSet(tables), settable);
    }
}
