// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using Item = DrillFace::Item;
using namespace std::chrono_literals;

namespace {
using Facts = std::vector<Miss>;
using Questions = std::vector<std::string>;

MissedFacts factsOf(const Facts& facts)
{
    MissedFacts misses;
    for (const Miss& fact : facts)
        misses.add(fact.a, fact.sign, fact.b, fact.answer);
    return misses;
}

std::string questionOf(const Miss& fact)
{
    return std::to_string(fact.a) + " " + fact.sign + " " + std::to_string(fact.b);
}
} // namespace

struct PracticeCase
{
    const char* name;
    const char* operation;
    Facts facts;
    std::deque<int> positions; // drawn from the facts not yet asked
    Questions asked;
};

void PrintTo(const PracticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PracticeRound : public testing::TestWithParam<PracticeCase>
{
protected:
    // A drill screen loaded after Practise These: the operation of the last drill, its misses.
    void startPractice()
    {
        rig.state.Misses = factsOf(GetParam().facts);
        beginPractice(rig.state, rig.clock.moment);
        rig.random.script = GetParam().positions;
        rig.start(GetParam().operation, "", 12);
    }

    DrillRig<ScriptedRandom> rig;
};

TEST_P(PracticeRound, asksEachFactOnceInTheDrawnOrderThenFinishes)
{
    rig.clock.moment = Moment{} + 1h;
    startPractice();
    EXPECT_EQ(rig.drill->variables().ClockStart, rig.clock.moment);
    EXPECT_FALSE(rig.drill->review());
    Questions asked;
    while (!rig.drill->finished() && asked.size() < 100) {
        EXPECT_EQ(rig.drill->factsLeft(), GetParam().asked.size() - asked.size());
        asked.push_back(rig.face.question());
        EXPECT_EQ(rig.state.QuestionNo, static_cast<int>(asked.size()));
        rig.type(rig.rightAnswer());
    }
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_EQ(rig.drill->factsLeft(), 0u);
    EXPECT_EQ(rig.face.finishes, 1);
    EXPECT_EQ(rig.face.text(Item::Answer), "");
    EXPECT_TRUE(rig.face.warnings.empty());
    EXPECT_TRUE(rig.state.Misses.empty()) << "a clean round";
    EXPECT_EQ(rig.state.ExtraTries, 0);

    rig.type(rig.rightAnswer());
    EXPECT_EQ(rig.face.finishes, 1) << "nothing after the end";
}

TEST_P(PracticeRound, keepsTheRulesAndRemembersItsOwnMisses)
{
    startPractice();
    const std::string first = rig.face.question();
    for (const char* typed : {"", "abc", "-5", "-5"})
        rig.type(typed);
    EXPECT_EQ(rig.face.question(), first);
    EXPECT_EQ(rig.face.warnings, (std::vector<std::string>{"You need to enter a number!", "You need to enter a number!",
                                                           "Try Again!", "Try Again!"}));
    EXPECT_EQ(rig.face.wholeAnswerSelections, 3);
    EXPECT_EQ(rig.state.ExtraTries, 2);
    while (!rig.drill->finished())
        rig.type(rig.rightAnswer());

    const auto practised = std::find_if(GetParam().facts.begin(), GetParam().facts.end(),
                                        [&](const Miss& fact) { return questionOf(fact) == first; });
    ASSERT_NE(practised, GetParam().facts.end());
    EXPECT_EQ(rig.state.Misses.facts(), (Facts{{practised->a, practised->sign, practised->b, practised->answer}}));
    EXPECT_EQ(rig.state.PracticeFacts, factsOf(GetParam().facts)) << "the round's questions stay as they were";
}

INSTANTIATE_TEST_SUITE_P(
    Facts, PracticeRound,
    testing::Values(
        PracticeCase{"oneFact", "multiply", {{7, "X", 8, 56}}, {1}, {"7 X 8"}},
        PracticeCase{"threeFactsDrawnLastFirst",
                     "multiply",
                     {{7, "X", 8, 56}, {12, "X", 12, 144}, {3, "X", 9, 27}},
                     {3, 1, 1},
                     {"3 X 9", "7 X 8", "12 X 12"}},
        PracticeCase{"division",
                     "divide",
                     {{12, "/", 3, 4}, {144, "/", 12, 12}, {10, "/", 5, 2}, {6, "/", 2, 3}},
                     {2, 2, 1, 1},
                     {"144 / 12", "10 / 5", "12 / 3", "6 / 2"}},
        PracticeCase{"subtraction", "subtract", {{9, "-", 4, 5}, {40, "-", 20, 20}}, {2, 1}, {"40 - 20", "9 - 4"}},
        PracticeCase{"addition", "add", {{6, "+", 7, 13}, {20, "+", 19, 39}}, {1, 1}, {"6 + 7", "20 + 19"}}));

// A whole drill that went wrong once at every question, practised: every fact comes back once.
TEST(PracticeRoundOfAWholeDrill, asksEveryMissedFactOnce)
{
    DrillRig<SeededTestRandom> rig{99u};
    rig.start("multiply", "RandomSmall", 5);
    Questions missed;
    while (!rig.drill->finished()) {
        missed.push_back(rig.face.question());
        rig.type("0");
        rig.type(rig.rightAnswer());
    }
    ASSERT_EQ(rig.state.Misses.size(), 20u);

    beginPractice(rig.state, rig.clock.moment);
    rig.face = FakeDrillFace();
    rig.drill = std::make_unique<DrillSequencer>(rig.state, rig.face, rig.clock, rig.random, rig.numbers);
    rig.drill->start();
    Questions asked;
    while (!rig.drill->finished() && asked.size() < 100) {
        asked.push_back(rig.face.question());
        rig.type(rig.rightAnswer());
    }
    EXPECT_NE(asked, missed) << "in a new order";
    std::sort(asked.begin(), asked.end());
    std::sort(missed.begin(), missed.end());
    EXPECT_EQ(asked, missed);
}

class PracticeAfterAnotherChoice : public testing::TestWithParam<const char*>
{
};

// The facts to practise keep their own sign and answer, whatever operation the choice screen
// holds now: another one, or none.
TEST_P(PracticeAfterAnotherChoice, judgesEachFactByItsOwnAnswer)
{
    const Facts facts{{7, "X", 8, 56}, {12, "/", 3, 4}, {9, "-", 4, 5}, {6, "+", 7, 13}};
    DrillRig<ScriptedRandom> rig;
    rig.state.Misses = factsOf(facts);
    beginPractice(rig.state, rig.clock.moment);
    rig.random.script = {1, 1, 1, 1};
    rig.start(GetParam(), "", 12);
    for (const Miss& fact : facts) {
        ASSERT_EQ(rig.face.question(), questionOf(fact));
        rig.type(std::to_string(fact.answer + 1));
        rig.type(std::to_string(fact.answer));
    }
    EXPECT_TRUE(rig.drill->finished());
    EXPECT_EQ(rig.face.warnings, std::vector<std::string>(facts.size(), "Try Again!"));
    EXPECT_EQ(rig.state.ExtraTries, 4);
    EXPECT_EQ(rig.state.Misses.facts(), facts) << "each miss with its own sign and answer";
}

INSTANTIATE_TEST_SUITE_P(Choices, PracticeAfterAnotherChoice, testing::Values("", "add", "multiply", "divide"));
