// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/check/CheckDraw.h"
#include "core/check/CheckScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

std::pair<int, int> unordered(const Fact& fact)
{
    return std::minmax(fact.a, fact.b);
}

} // namespace

TEST(CheckDraw, everySeed_practiceAndCheckAreDistinctFactsOfTwoToTwelve_neverWithTheirReverse)
{
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeededTestRandom random(seed);
        const CheckDraw draw = drawCheck(random);
        ASSERT_EQ(draw.practice.size(), std::size_t{checkPracticeQuestions});
        ASSERT_EQ(draw.questions.size(), std::size_t{checkQuestions});

        // A fact and its reverse are one pair; 28 pairs for 28 facts means none came twice in
        // either order, and no practice fact is among the check's.
        std::set<std::pair<int, int>> pairs;
        for (const std::vector<Fact>* part : {&draw.practice, &draw.questions}) {
            for (const Fact& fact : *part) {
                EXPECT_GE(std::min(fact.a, fact.b), 2);
                EXPECT_LE(std::max(fact.a, fact.b), 12);
                EXPECT_EQ(fact.sign, "X");
                EXPECT_EQ(fact.answer, fact.a * fact.b);
                pairs.insert(unordered(fact));
            }
        }
        EXPECT_EQ(pairs.size(), draw.practice.size() + draw.questions.size());
    }
}

TEST(CheckDraw, eitherNumberMayComeFirst)
{
    SeededTestRandom random(2026);
    int smallerFirst = 0;
    int largerFirst = 0;
    for (int check = 0; check < 20; ++check) {
        for (const Fact& fact : drawCheck(random).questions) {
            smallerFirst += fact.a < fact.b;
            largerFirst += fact.a > fact.b;
        }
    }
    // About half each way among some 450 facts that are no square.
    EXPECT_GT(smallerFirst, 150);
    EXPECT_GT(largerFirst, 150);
}

TEST(CheckDraw, theHardTablesComeUpMoreOften_theOthersStillAsked)
{
    // Over many checks, how often a check holds a fact of each table. Weighted 2 for each hard
    // number, a hard table turns up in about 5.3 facts a check and another in about 3.2 (1.6
    // times); drawn evenly they would match. The bounds leave room for any fixed seed.
    constexpr int checks = 500;
    std::array<int, 13> facts{};
    SeededTestRandom random(77);
    for (int check = 0; check < checks; ++check) {
        for (const Fact& fact : drawCheck(random).questions) {
            ++facts[fact.a];
            if (fact.b != fact.a)
                ++facts[fact.b];
        }
    }
    int fewestHard = checks * checkQuestions;
    int mostOther = 0;
    int fewestOther = checks * checkQuestions;
    for (int table = 2; table <= 12; ++table) {
        if (checkHardTable(table)) {
            fewestHard = std::min(fewestHard, facts[table]);
        } else {
            mostOther = std::max(mostOther, facts[table]);
            fewestOther = std::min(fewestOther, facts[table]);
        }
    }
    EXPECT_EQ(facts[1], 0);
    EXPECT_GT(fewestHard, mostOther * 14 / 10) << fewestHard << " vs " << mostOther;
    EXPECT_LT(fewestHard, fewestOther * 2) << fewestHard << " vs " << fewestOther;
    EXPECT_GT(fewestOther, checks * 2) << "every other table still comes up about 3 times a check";
}
