// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include <gtest/gtest.h>

#include <set>

struct DrillCase
{
    const char* operation;
    const char* order;
    int topNumber;
    int questions;
};

void PrintTo(const DrillCase& kind, std::ostream* out)
{
    *out << kind.operation << " " << kind.order << " " << kind.topNumber;
}

class WholeDrill : public testing::TestWithParam<DrillCase>
{
protected:
    // Answers every question right, in a random order that repeats from run to run, and
    // returns the questions asked as (A, B) pairs.
    std::vector<std::pair<int, int>> drillToTheEnd()
    {
        const DrillCase& kind = GetParam();
        rig.start(kind.operation, kind.order, kind.topNumber);
        std::vector<std::pair<int, int>> asked;
        while (!rig.drill->finished() && asked.size() < 1000) {
            asked.emplace_back(rig.a(), rig.b());
            rig.type(rig.rightAnswer());
        }
        return asked;
    }

    DrillRig<SeededTestRandom> rig{20261213u};
};

TEST_P(WholeDrill, asksEveryQuestionOfTheRangeOnceThenFinishes)
{
    const int top = GetParam().topNumber;
    const auto asked = drillToTheEnd();

    EXPECT_EQ(static_cast<int>(asked.size()), GetParam().questions);
    EXPECT_EQ(rig.face.finishes, 1);
    EXPECT_TRUE(rig.face.warnings.empty());
    EXPECT_EQ(rig.state.ExtraTries, 0);
    EXPECT_TRUE(rig.state.Misses.empty());

    // Each (first, second) pair of the table is asked once: the table of 1 never, nothing twice.
    std::set<std::pair<int, int>> distinct;
    const bool drawsAnswers = findOperation(GetParam().operation)->drawsAnswers;
    for (const auto& [a, b] : asked) {
        const int answer = static_cast<int>(findOperation(GetParam().operation)->apply(a, b));
        const std::pair<int, int> table = drawsAnswers ? std::pair{b, answer} : std::pair{a, b};
        EXPECT_GE(table.first, 2);
        EXPECT_LE(table.first, top);
        EXPECT_GE(table.second, 1);
        EXPECT_LE(table.second, top);
        distinct.insert(table);
    }
    EXPECT_EQ(distinct.size(), asked.size());
}

TEST_P(WholeDrill, keepsTheTableNumberForARoundOfTopNumberQuestions)
{
    const int top = GetParam().topNumber;
    const bool drawsAnswers = findOperation(GetParam().operation)->drawsAnswers;
    const auto asked = drillToTheEnd();
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const int table = drawsAnswers ? asked[i].second : asked[i].first;
        EXPECT_EQ(table, 2 + static_cast<int>(i) / top) << "question " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperationOrderAndRange, WholeDrill,
    testing::Values(DrillCase{"add", "InOrder", 10, 90}, DrillCase{"add", "InOrder", 20, 380},
                    DrillCase{"add", "RandomSmall", 10, 90}, DrillCase{"add", "RandomSmall", 20, 380},
                    DrillCase{"multiply", "InOrder", 5, 20}, DrillCase{"multiply", "InOrder", 12, 132},
                    DrillCase{"multiply", "RandomSmall", 5, 20}, DrillCase{"multiply", "RandomSmall", 12, 132},
                    DrillCase{"subtract", "", 10, 90}, DrillCase{"subtract", "", 20, 380},
                    DrillCase{"divide", "", 5, 20}, DrillCase{"divide", "", 12, 132}));

TEST(WholeDrillOrder, inOrderDrillsRunThroughEachTableFromOneToTop)
{
    DrillRig<SeededTestRandom> rig{1u};
    rig.start("multiply", "InOrder", 12);
    for (int a = 2; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            ASSERT_EQ(rig.face.question(), std::to_string(a) + " X " + std::to_string(b));
            rig.type(rig.rightAnswer());
        }
    }
    EXPECT_TRUE(rig.drill->finished());
}

TEST(WholeDrillOrder, divisionShowsOnlyExactMultiplesUpToOneHundredFortyFour)
{
    DrillRig<SeededTestRandom> rig{7u};
    rig.start("divide", "", 12);
    int largest = 0;
    while (!rig.drill->finished()) {
        EXPECT_EQ(rig.a() % rig.b(), 0) << rig.face.question();
        largest = std::max(largest, rig.a());
        rig.type(rig.rightAnswer());
    }
    EXPECT_EQ(largest, 144);
}
