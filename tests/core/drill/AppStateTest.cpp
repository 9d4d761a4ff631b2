// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(AppState, startsWithZerosEmptyTextsAndEmptyArrays)
{
    const AppState state;
    EXPECT_EQ(state.TopNumber, 0);
    EXPECT_EQ(state.ExtraTries, 0);
    EXPECT_EQ(state.PoolSize, 0);
    EXPECT_EQ(state.QuestionNo, 0);
    EXPECT_EQ(state.ScratchCount, 0);
    EXPECT_TRUE(state.ResultText.empty() && state.OrderMode.empty() && state.Operation.empty() &&
                state.BackFlag.empty());
    EXPECT_EQ(state.Pool.upperBound(), 0) << "nothing to draw";
    EXPECT_TRUE(state.PoolScratch.cells().empty());
}

// The counters keep their 16-bit range: a change of type is a change of behaviour.
static_assert(std::is_same_v<decltype(AppState::TopNumber), std::int16_t>);
// Compares the exact declared type, so widening a counter to int or making it unsigned stops the
// build instead of failing a test.
static_assert(std::is_same_v<decltype(AppState::ExtraTries), std::int16_t>);
static_assert(std::is_same_v<decltype(AppState::PoolSize), std::int16_t>);
static_assert(std::is_same_v<decltype(AppState::QuestionNo), std::int16_t>);
static_assert(std::is_same_v<decltype(AppState::ScratchCount), std::int16_t>);

TEST(AppState, choiceScreenClearsTheTokensButKeepsTheLastDrillsNumbers)
{
    AppState state;
    state.Operation = "multiply";
    state.OrderMode = "InOrder";
    state.BackFlag = "GoBack";
    state.TopNumber = 12;
    state.ExtraTries = 4;

    // Empties the three tokens and leaves the numbers, so ExtraTries stays at 4 until beginSetup
    // sets it to 0.
    clearChoices(state);
    EXPECT_EQ(state.Operation, "");
    EXPECT_EQ(state.OrderMode, "");
    EXPECT_EQ(state.BackFlag, "");
    EXPECT_EQ(state.TopNumber, 12);
    EXPECT_EQ(state.ExtraTries, 4);

    beginSetup(state);
    EXPECT_EQ(state.ExtraTries, 0);
}

TEST(OperationTable, tokensAreExactAndCaseSensitive)
{
    // Checked first, so that the null results below cannot come from a table that finds nothing at
    // all.
    EXPECT_NE(findOperation("add"), nullptr);
    // "times" is the spoken word for multiply and "InOrder" is an order mode: neither counts as an
    // operation's token.
    for (const char* token : {"Add", "ADD", " add", "add ", "", "times", "InOrder"})
        EXPECT_EQ(findOperation(token), nullptr) << '"' << token << '"';
}

struct OperationRow
{
    const char* token;
    const char* choice;
    const char* sign;
    const char* spokenTwelveAndThree;
    const char* young;
    const char* old;
    int youngTop;
    int oldTop;
    bool offersOrder;
    // 12 and 3 give four different results, 15, 9, 36 and 4, so two operations mixed up would
    // show. They also tell the order of the operands: 3 - 12 would be -9.
    double twelveAndThree;
};

void PrintTo(const OperationRow& row, std::ostream* out)
{
    *out << row.token;
}

class OperationTableRows : public testing::TestWithParam<OperationRow>
{
};

TEST_P(OperationTableRows, holdTheCaptionsRangesAndArithmeticOfEachOperation)
{
    const OperationRow& row = GetParam();
    const Operation* operation = findOperation(row.token);
    // Stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->choiceCaption, row.choice);
    EXPECT_EQ(operation->sign, row.sign);
    EXPECT_EQ(fill(englishWording().text(operation->spokenQuestion), {"12", "3"}), row.spokenTwelveAndThree);
    // Compares pointers: the lookup by sign must reach the very entry that the token found, so no
    // two operations may share a sign.
    EXPECT_EQ(findOperationBySign(row.sign), operation);
    EXPECT_EQ(englishWording().text(operation->levelCaption(Level::Young)), row.young);
    EXPECT_EQ(englishWording().text(operation->levelCaption(Level::Old)), row.old);
    EXPECT_EQ(operation->topNumber(Level::Young), row.youngTop);
    EXPECT_EQ(operation->topNumber(Level::Old), row.oldTop);
    EXPECT_EQ(operation->offersOrder(), row.offersOrder);
    EXPECT_DOUBLE_EQ(operation->apply(12, 3), row.twelveAndThree);
}

// The captions are compared character by character, spacing included, as in "Numbers 1- 12". No
// name generator is given, so the cases are numbered 0 to 3 in this order.
INSTANTIATE_TEST_SUITE_P(AllFour, OperationTableRows,
                         testing::Values(OperationRow{"add", "Addition", "+", "12 plus 3", "Numbers 1 - 10",
                                                      "Numbers 1 - 20", 10, 20, true, 15},
                                         OperationRow{"subtract", "Subtraction", "-", "12 minus 3", "Numbers 1 - 10",
                                                      "Numbers 1 - 20", 10, 20, false, 9},
                                         OperationRow{"multiply", "Multiplication", "X", "12 times 3", "Numbers 1 - 5",
                                                      "Numbers 1- 12", 5, 12, true, 36},
                                         OperationRow{"divide", "Division", "/", "12 divided by 3", "Numbers 1 - 5",
                                                      "Numbers 1- 12", 5, 12, false, 4}));
