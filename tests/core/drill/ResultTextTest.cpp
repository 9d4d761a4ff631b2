// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ResultText.h"
#include "core/drill/MissedFacts.h"
#include "core/drill/Module1.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

struct ResultCase
{
    Span elapsed;
    int extraTries;
    const char* text;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << std::chrono::duration_cast<std::chrono::seconds>(c.elapsed).count() << "s " << c.extraTries;
}

class ResultTexts : public testing::TestWithParam<ResultCase>
{
};

TEST_P(ResultTexts, chooseSingularAndPluralWords)
{
    EXPECT_EQ(resultText(GetParam().elapsed, static_cast<std::int16_t>(GetParam().extraTries)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ResultTexts,
    testing::Values(
        ResultCase{1s, 0, "It took you 0 minutes and 1 second\nand 0 extra tries\nto complete your Numbrio."},
        ResultCase{61s, 1, "It took you 1 minute and 1 second\nand 1 extra try\nto complete your Numbrio."},
        ResultCase{122s, 2, "It took you 2 minutes and 2 seconds\nand 2 extra tries\nto complete your Numbrio."},
        ResultCase{1h + 30s, 17,
                   "It took you 60 minutes and 30 seconds\nand 17 extra tries\nto complete your Numbrio."}));

TEST(ResultText, measuresFromThePressOfStart)
{
    AppState state;
    state.StartTime = Moment{} + 1000s;
    state.ExtraTries = 3;
    ComposeResultText(state, state.StartTime + 3min + 4s);
    EXPECT_EQ(state.ElapsedTime, 3min + 4s);
    EXPECT_EQ(state.ResultText, "It took you 3 minutes and 4 seconds\nand 3 extra tries\nto complete your Numbrio.");
}

TEST(MissText, writesEachOperationAsTheQuestionShowsItWithItsAnswer)
{
    EXPECT_EQ(missText({7, "X", 8, 56}), "7 X 8 = 56");
    EXPECT_EQ(missText({12, "/", 3, 4}), "12 / 3 = 4");
    EXPECT_EQ(missText({9, "-", 4, 5}), "9 - 4 = 5");
    EXPECT_EQ(missText({6, "+", 7, 13}), "6 + 7 = 13");
}

TEST(MissText, listsTheFactsOneALineAndCountsWhatDoesNotFit)
{
    MissedFacts misses;
    EXPECT_EQ(missListText(misses, 3), "");
    misses.add(7, "X", 8, 56);
    misses.add(6, "X", 4, 24);
    misses.add(12, "X", 12, 144);
    EXPECT_EQ(missListText(misses, 3), "7 X 8 = 56\n6 X 4 = 24\n12 X 12 = 144");
    misses.add(3, "X", 3, 9);
    EXPECT_EQ(missListText(misses, 3), "7 X 8 = 56\n6 X 4 = 24\nand 2 more");
    EXPECT_EQ(missListText(misses, 1), "and 4 more");
}
