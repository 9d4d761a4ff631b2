// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/OperationTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Answers every question right until the drill finishes; the questions as they were shown.
template <typename Random> std::vector<std::string> playThrough(DrillRig<Random>& rig)
{
    std::vector<std::string> asked;
    // The cap of 500 keeps a drill that never finishes from hanging the test; the comparison of
    // the questions then fails instead.
    while (!rig.drill->finished() && asked.size() < 500) {
        // Read before the answer is typed, because a right answer moves the drill on.
        asked.push_back(rig.face.question());
        // The question just added has index size() - 1 in PracticeFacts; at() throws if the drill
        // shows more questions than it has facts.
        rig.type(std::to_string(rig.state.PracticeFacts.at(asked.size() - 1).answer));
    }
    return asked;
}

std::string question(const Miss& miss)
{
    // Has to match the text the face shows, such as "7 X 3", since the tests compare the two.
    return std::to_string(miss.a) + " " + miss.sign + " " + std::to_string(miss.b);
}

} // namespace

TEST(ChosenTables, aTableHoldsBothOrdersOfItsFacts)
{
    const struct
    {
        Fact fact;
        // For + and X these are the two operands. For - and / they are the second operand and the
        // answer: 10 - 3 = 7 belongs to 3 and 7, and the 10 names no table.
        std::pair<int, int> tables;
        bool inTheSeven;
    } cases[] = {
        {{7, "X", 3, 21}, {7, 3}, true},   {{3, "X", 7, 21}, {3, 7}, true}, {{3, "X", 4, 12}, {3, 4}, false},
        {{10, "+", 7, 17}, {10, 7}, true}, {{10, "-", 3, 7}, {3, 7}, true}, {{10, "-", 7, 3}, {7, 3}, true},
        {{21, "/", 3, 7}, {3, 7}, true},   {{21, "/", 7, 3}, {7, 3}, true}, {{12, "/", 3, 4}, {3, 4}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(factTables(c.fact), c.tables) << c.fact.a << c.fact.sign << c.fact.b;
        EXPECT_EQ(inTables(c.fact, {7}), c.inTheSeven) << c.fact.a << c.fact.sign << c.fact.b;
        EXPECT_TRUE(inTables(c.fact, {})) << "none set: every table";
    }
}

TEST(ChosenTables, aPlayerWithoutTablesSetHasAllOfThem)
{
    Player mia;
    mia.tables["multiply"] = {2, 5, 10};
    EXPECT_EQ(tablesFor(mia, "multiply"), (TableSet{2, 5, 10}));
    EXPECT_TRUE(tablesFor(mia, "add").empty());
}

TEST(ChosenTablesDrill, inOrderAsksTheirQuestionsOfTheRangeAsTheWholeDrillWouldAndIsKeptAsADrillOfTheTables)
{
    DrillRig<ScriptedRandom> rig;
    rig.state.CurrentPlayer.tables["multiply"] = {2, 5, 10};
    rig.start("multiply", "InOrder", 10);
    const std::vector<std::string> asked = playThrough(rig);

    std::vector<std::string> expected;
    // The expected list is built by plain loops, apart from the code under test. Rows begin at 2
    // but the second operand at 1, so 2 X 1 is asked and 1 X 2 is not.
    for (int a = 2; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            if (a == 2 || a == 5 || a == 10 || b == 2 || b == 5 || b == 10)
                expected.push_back(std::to_string(a) + " X " + std::to_string(b));
        }
    }
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(asked.size(), 3u * 10 + 6 * 3) << "three whole tables, and their facts in the other six";
    EXPECT_EQ(rig.face.finishes, 1);
    ASSERT_EQ(rig.recorder.began.size(), 1u);
    const DrillStart& start = rig.recorder.began.front();
    // The start time is copied from the record itself, so it is the one field not checked here.
    EXPECT_EQ(start, (DrillStart{0, start.startedUtcMs, "multiply", 10, true, DrillKind::Tables}));
    EXPECT_EQ(rig.recorder.answers.size(), expected.size());
}

class ChosenTablesAtRandom : public testing::TestWithParam<const char*>
{
};

TEST_P(ChosenTablesAtRandom, asksEachQuestionOnceTableByTable)
{
    const std::string operation = GetParam();
    const TableSet tables{3, 7};
    DrillRig<SeededTestRandom> rig{11u};
    rig.state.CurrentPlayer.tables[operation] = tables;
    rig.start(operation.c_str(), "RandomSmall", 12);
    const std::vector<std::string> asked = playThrough(rig);

    // A different seed from the rig's is fine: only the set of questions is compared, not their
    // order.
    SeededTestRandom unused{1u};
    const std::vector<Miss> questions = chosenTablesDrill(operation, 12, false, tables, unused);
    std::set<std::string> expected;
    for (const Miss& miss : questions) {
        expected.insert(question(miss));
        EXPECT_TRUE(inTables({miss.a, miss.sign, miss.b, miss.answer}, tables)) << question(miss);
    }
    // The equal sets show that nothing is missing or extra, and the equal sizes below that nothing
    // was asked twice.
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()), expected);
    EXPECT_EQ(asked.size(), expected.size()) << "each once";
    // 24 + 18 = 42. The range to 12 has eleven tables, 2 to 12, of which two are chosen.
    EXPECT_EQ(asked.size(), 2u * 12 + 9 * 2) << "the 3 and the 7 whole, and their facts in the other nine tables";
    // Table by table, as the drill goes through its range: the row never goes back.
    int row = 0;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const Miss& shown = rig.state.PracticeFacts.at(i);
        // The first of the pair is the row, so for subtraction 10 - 3 is in row 3. Rows may repeat
        // but not fall; the order within a row is left open.
        const int table = factTables({shown.a, shown.sign, shown.b, shown.answer}).first;
        EXPECT_GE(table, row) << asked[i];
        row = table;
    }
    EXPECT_EQ(rig.recorder.began.front().kind, DrillKind::Tables);
    EXPECT_FALSE(rig.recorder.began.front().inOrder);
}

INSTANTIATE_TEST_SUITE_P(Operations, ChosenTablesAtRandom, testing::Values("add", "subtract", "multiply", "divide"));

TEST(ChosenTablesDrill, aRangeWithoutAnyOfTheTablesHasNoQuestions)
{
    SeededTestRandom random{3u};
    EXPECT_TRUE(chosenTablesDrill("multiply", 12, true, {15, 16}, random).empty());
    // 40 + 34 = 74: of the nineteen tables from 2 to 20, the other seventeen hold two of these
    // facts each.
    EXPECT_EQ(chosenTablesDrill("multiply", 20, true, {15, 16}, random).size(), 2u * 20 + 17 * 2);
    EXPECT_TRUE(chosenTablesDrill("", 12, true, {2}, random).empty()) << "no operation chosen";
}

TEST(HelpedAnswers, theQuestionShowingWhenHelpIsPressedIsRecordedAsHelped)
{
    DrillRig<ScriptedRandom> rig;
    rig.start("multiply", "InOrder", 5);
    // Marks the question showing and no later one, so 2 X 2 must come out unhelped.
    rig.drill->helpPressed();
    rig.type(rig.rightAnswer()); // 2 X 1, helped
    rig.type(rig.rightAnswer()); // 2 X 2, on its own
    rig.drill->helpPressed();
    // A wrong answer keeps the question open, so it is not recorded until end() closes the drill.
    rig.type("0"); // 2 X 3: wrong after Help, then the child leaves
    rig.drill->end(Span::zero(), 1);

    ASSERT_EQ(rig.recorder.answers.size(), 3u);
    EXPECT_TRUE(rig.recorder.answers[0].second.helped);
    EXPECT_FALSE(rig.recorder.answers[1].second.helped);
    EXPECT_TRUE(rig.recorder.answers[2].second.helped) << "left unanswered after Help";
    // With a limit of an hour, slowness cannot be why the answer is refused; only the help can.
    EXPECT_FALSE(quickAndClean(rig.recorder.answers[0].second, std::chrono::hours(1)))
        << "a helped answer is never quick and clean";
}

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
    // Two separate pieces of code must agree: the quick test of the range, and the list of
    // questions really built, in both orders.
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

// One table within reach is enough, as with 12 and 20 up to 12, and the top number itself counts.
// The empty set holds nothing here, although inTables reads an empty set as every table.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeHoldsTables,
                         testing::Values(RangeCase{5, {2, 5, 10}, true}, RangeCase{5, {5}, true},
                                         RangeCase{5, {6}, false}, RangeCase{12, {13, 20}, false},
                                         RangeCase{12, {12, 20}, true}, RangeCase{20, {20}, true},
                                         RangeCase{10, {}, false}));

using Tables = std::map<std::string, TableSet, std::less<>>;

TEST(ChosenTables, canBeSet_onlyOperationsTokensAndTablesFromTwoToTwenty)
{
    // An empty map passes, and so does a known token with no tables. An unknown token fails even
    // with no tables, and one bad entry fails the whole map: "X" is a sign, not a token.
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
