// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include <gtest/gtest.h>

#include <limits>

using Item = DrillFace::Item;
using namespace std::chrono_literals;

namespace {
constexpr const char* NeedANumber = "You need to enter a number!";
constexpr const char* TryAgain = "Try Again!";
using Warnings = std::vector<std::string>;
} // namespace

class Drill : public testing::Test
{
protected:
    DrillRig<ScriptedRandom> rig;
};

TEST_F(Drill, inOrderMultiplication_walksEachTableThenFinishesAfterTwentyQuestions)
{
    rig.start("multiply", "InOrder", 5);
    EXPECT_EQ(rig.face.question(), "2 X 1");
    for (const char* answer : {"2", "4", "6", "8"})
        rig.type(answer);
    EXPECT_EQ(rig.face.question(), "2 X 5");
    rig.type("10");
    EXPECT_EQ(rig.face.question(), "3 X 1");
    EXPECT_EQ(rig.face.text(Item::Answer), "");

    int asked = 5;
    while (rig.face.question() != "5 X 5") {
        rig.type(rig.rightAnswer());
        ++asked;
    }
    EXPECT_EQ(rig.face.finishes, 0);
    rig.type("25");
    EXPECT_EQ(asked + 1, 20);
    EXPECT_EQ(rig.face.finishes, 1);
    EXPECT_TRUE(rig.drill->finished());
    EXPECT_TRUE(rig.face.warnings.empty());
}

struct FirstQuestion
{
    const char* operation;
    const char* order;
    int drawnPosition;
    const char* question;
};

void PrintTo(const FirstQuestion& c, std::ostream* out)
{
    *out << c.question;
}

class DrillBeginning : public testing::TestWithParam<FirstQuestion>
{
};

TEST_P(DrillBeginning, setsTheFirstQuestionAndStartsTheClock)
{
    DrillRig<ScriptedRandom> rig;
    rig.random.script = {GetParam().drawnPosition};
    rig.clock.moment = Moment{} + 42s;
    rig.start(GetParam().operation, GetParam().order, 10);

    EXPECT_EQ(rig.face.question(), GetParam().question);
    EXPECT_EQ(rig.state.QuestionNo, 1);
    EXPECT_EQ(rig.state.PoolSize, 10);
    EXPECT_EQ(rig.drill->variables().ClockStart, rig.clock.moment);
}

// The pool holds 1 to 10, so the drawn position is also the drawn number.
INSTANTIATE_TEST_SUITE_P(EachKind, DrillBeginning,
                         testing::Values(FirstQuestion{"add", "InOrder", 4, "2 + 1"},
                                         FirstQuestion{"multiply", "InOrder", 4, "2 X 1"},
                                         FirstQuestion{"add", "RandomSmall", 4, "2 + 4"},
                                         FirstQuestion{"multiply", "RandomSmall", 7, "2 X 7"},
                                         FirstQuestion{"subtract", "", 4, "6 - 2"},
                                         FirstQuestion{"divide", "", 4, "8 / 2"}));

struct AnswerCase
{
    const char* typed;
    const char* warning;
    int extraTries;
    const char* answerAfter;
    int selections;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class Answers : public testing::TestWithParam<AnswerCase>
{
};

// The question is 2 X 3 (answer 6) in every case.
TEST_P(Answers, thatAreNotRightKeepTheQuestionAndTellTheChild)
{
    const AnswerCase& c = GetParam();
    DrillRig<ScriptedRandom> rig;
    rig.random.script = {3};
    rig.start("multiply", "RandomSmall", 5);
    const BoundedArray poolBefore = rig.state.Pool;

    rig.type(c.typed);

    EXPECT_EQ(rig.face.warnings, Warnings{c.warning});
    EXPECT_EQ(rig.state.ExtraTries, c.extraTries);
    EXPECT_EQ(rig.face.text(Item::Answer), c.answerAfter);
    EXPECT_EQ(rig.face.wholeAnswerSelections, c.selections);
    EXPECT_EQ(rig.face.question(), "2 X 3");
    EXPECT_EQ(rig.state.QuestionNo, 1);
    EXPECT_EQ(rig.state.Pool, poolBefore);
    EXPECT_EQ(rig.face.finishes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EmptyWrongAndJunk, Answers,
    testing::Values(AnswerCase{"", NeedANumber, 0, "", 0}, AnswerCase{"   ", NeedANumber, 0, "   ", 1},
                    AnswerCase{"abc", NeedANumber, 0, "abc", 1}, AnswerCase{"6abc", NeedANumber, 0, "6abc", 1},
                    AnswerCase{"1e999", NeedANumber, 0, "1e999", 1}, AnswerCase{"7", TryAgain, 1, "7", 1},
                    AnswerCase{"-6", TryAgain, 1, "-6", 1}, AnswerCase{"6.5", TryAgain, 1, "6.5", 1}));

TEST_F(Drill, rightAnswerWithBlanksOrAFractionOfNoughtIsRight)
{
    for (const char* typed : {" 6", "6 ", "6.0"}) {
        DrillRig<ScriptedRandom> rig;
        rig.start("multiply", "InOrder", 5);
        rig.type("2");
        rig.type("4");
        ASSERT_EQ(rig.face.question(), "2 X 3");
        rig.type(typed);
        EXPECT_EQ(rig.face.question(), "2 X 4") << '"' << typed << '"';
        EXPECT_TRUE(rig.face.warnings.empty());
    }
}

TEST_F(Drill, threeWrongAnswersThenARightOneCountThreeAndMoveOnOnce)
{
    rig.start("add", "InOrder", 10);
    for (const char* typed : {"4", "5", "2"})
        rig.type(typed);
    rig.type("3");
    EXPECT_EQ(rig.state.ExtraTries, 3);
    EXPECT_EQ(rig.face.question(), "2 + 2");
    EXPECT_EQ(rig.face.warnings, (Warnings{TryAgain, TryAgain, TryAgain}));
}

TEST_F(Drill, extraTriesStopAtTheLargestCountInsteadOfTurningNegative)
{
    rig.start("add", "InOrder", 10);
    rig.state.ExtraTries = std::numeric_limits<std::int16_t>::max();
    rig.type("99");
    EXPECT_EQ(rig.state.ExtraTries, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(rig.face.warnings.back(), TryAgain);
}

TEST_F(Drill, randomRoundEndsByRaisingTheFirstNumberAndRefillingThePool)
{
    rig.start("multiply", "RandomSmall", 5);
    for (int question = 1; question < 5; ++question) {
        EXPECT_EQ(rig.state.QuestionNo, question);
        rig.type(rig.rightAnswer());
    }
    EXPECT_EQ(rig.state.Pool.upperBound(), 0) << "the round's last number is on the face";
    rig.type(rig.rightAnswer());
    EXPECT_EQ(rig.a(), 3);
    EXPECT_EQ(rig.state.QuestionNo, 1);
    EXPECT_EQ(rig.state.Pool.upperBound(), 4) << "refilled, and one drawn for the new question";
}

TEST_F(Drill, subtractionKeepsTheSecondNumberForARoundThenRaisesIt)
{
    rig.start("subtract", "", 5);
    for (int question = 1; question <= 5; ++question) {
        EXPECT_EQ(rig.b(), 2);
        EXPECT_EQ(rig.drill->variables().SecondNumber, 2);
        rig.type(rig.rightAnswer());
    }
    EXPECT_EQ(rig.b(), 3);
    EXPECT_EQ(rig.a() - rig.b(), rig.drill->variables().DrawnNumber);
    EXPECT_EQ(rig.drill->variables().FirstNumber, rig.a());
}

TEST_F(Drill, answersAfterTheEndChangeNothing)
{
    rig.start("add", "InOrder", 2);
    rig.type("3");
    rig.type("4");
    ASSERT_EQ(rig.face.finishes, 1);
    const auto textsAtEnd = rig.face.texts;
    rig.type("junk");
    EXPECT_EQ(rig.face.finishes, 1);
    EXPECT_TRUE(rig.face.warnings.empty());
    rig.face.texts[Item::Answer] = "";
    EXPECT_EQ(rig.face.texts, textsAtEnd);
}

TEST_F(Drill, eachCheckRunsOnlyForItsOwnOperations)
{
    rig.start("divide", "", 5);
    const std::string question = rig.face.question();
    rig.face.texts[Item::Answer] = "";
    rig.drill->CheckInOrderAnswer();
    rig.drill->CheckRandomAnswer();
    EXPECT_TRUE(rig.face.warnings.empty());
    rig.drill->CheckSubtractDivideAnswer();
    EXPECT_EQ(rig.face.warnings, Warnings{NeedANumber});
    EXPECT_EQ(rig.face.question(), question);
}

TEST_F(Drill, drawingFromAnEmptyPoolChangesNothing)
{
    rig.start("add", "RandomSmall", 1);
    ASSERT_EQ(rig.state.Pool.upperBound(), 0);
    const auto texts = rig.face.texts;
    rig.drill->DrawNext();
    EXPECT_EQ(rig.face.texts, texts);
    EXPECT_EQ(rig.random.ranges.size(), 1u) << "only the draw of the first question";
}

TEST_F(Drill, clockCountsFromTheDrillScreensLoad)
{
    rig.clock.moment = Moment{} + 100s;
    rig.start("add", "InOrder", 10);
    EXPECT_EQ(rig.drill->TimeDiffernce(rig.clock.moment + 999ms), "0:01");
    EXPECT_EQ(rig.drill->TimeDiffernce(rig.clock.moment + 75s), "1:15");
}
