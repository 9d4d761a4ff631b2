// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/drill/Module1.h"
#include "core/drill/NumberPool.h"

#include <gtest/gtest.h>

#include <algorithm>

using Cells = std::vector<std::int16_t>;

TEST(NumberPool, fillHoldsOneToNFromIndexOne)
{
    AppState state;
    state.Pool = BoundedArray(0, {0, 9, 9});
    FillPool(state, 5);
    EXPECT_EQ(state.Pool, BoundedArray(1, Cells{1, 2, 3, 4, 5}));
    EXPECT_EQ(state.Pool.upperBound(), 5);
}

TEST(NumberPool, removingANumberKeepsTheOthersInOrderBehindAZero)
{
    AppState state;
    FillPool(state, 5);
    RemoveFromPool(state, 3);
    EXPECT_EQ(state.Pool, BoundedArray(0, Cells{0, 1, 2, 4, 5}));
    EXPECT_EQ(state.Pool.upperBound(), 4) << "four left to draw";
    EXPECT_EQ(state.PoolScratch, state.Pool);
    EXPECT_EQ(state.ScratchCount, 5);
}

TEST(NumberPool, removingTheLastNumberLeavesNothingToDraw)
{
    AppState state;
    FillPool(state, 1);
    RemoveFromPool(state, 1);
    EXPECT_EQ(state.Pool, BoundedArray(0, Cells{0}));
    EXPECT_EQ(state.Pool.upperBound(), 0);
}

TEST(PickIndex, asksForAPositionFromOneToThePoolsUpperBound)
{
    AppState state;
    ScriptedRandom random;
    random.script = {4};
    FillPool(state, 7);
    RemoveFromPool(state, 2);
    EXPECT_EQ(PickIndex(state, random), 4);
    ASSERT_EQ(random.ranges.size(), 1u);
    EXPECT_EQ(random.ranges[0], std::make_pair(1, 6));
}
