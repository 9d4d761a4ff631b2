// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
using Facts = std::vector<Miss>;
} // namespace

TEST(MissedFacts, keepOneEntryPerFactInTheOrderFirstMissed)
{
    MissedFacts misses;
    misses.add(7, "X", 8, 56);
    misses.add(6, "X", 4, 24);
    misses.add(7, "X", 8, 56);
    misses.add(7, "+", 8, 15); // the same numbers under another sign are another fact
    misses.add(7, "X", 8, 56);
    EXPECT_EQ(misses.facts(), (Facts{{7, "X", 8, 56}, {6, "X", 4, 24}, {7, "+", 8, 15}}));
}

struct MissCase
{
    const char* operation;
    const char* order;
    int topNumber;
    int drawnPosition; // of the first question's draw
    Miss first;        // its question, with its answer
};

void PrintTo(const MissCase& c, std::ostream* out)
{
    *out << c.operation << " " << c.order;
}

class MissesOfADrill : public testing::TestWithParam<MissCase>
{
};

// Wrong numbers count; an empty box and things that are no number do not, and a right answer
// moves on without a trace.
TEST_P(MissesOfADrill, rememberEachWrongFactWithItsAnswerAndNothingElse)
{
    const MissCase& c = GetParam();
    DrillRig<ScriptedRandom> rig;
    rig.random.script = {c.drawnPosition};
    rig.start(c.operation, c.order, c.topNumber);
    ASSERT_EQ(rig.a(), c.first.a);
    ASSERT_EQ(rig.b(), c.first.b);

    for (const char* typed : {"", "   ", "abc", "0"})
        rig.type(typed);
    rig.type("-1");
    rig.type(rig.rightAnswer());
    const Miss second{rig.a(), c.first.sign, rig.b(), std::stoi(rig.rightAnswer())};
    rig.type("777");
    rig.type(rig.rightAnswer());
    rig.type(rig.rightAnswer()); // a right answer at the first try

    EXPECT_EQ(rig.state.ExtraTries, 3);
    EXPECT_EQ(rig.state.Misses.facts(), (Facts{c.first, second}));
}

INSTANTIATE_TEST_SUITE_P(EachOperation, MissesOfADrill,
                         testing::Values(MissCase{"multiply", "InOrder", 5, 1, {2, "X", 1, 2}},
                                         MissCase{"add", "RandomSmall", 10, 4, {2, "+", 4, 6}},
                                         MissCase{"subtract", "", 10, 7, {9, "-", 2, 7}},
                                         MissCase{"divide", "", 12, 6, {12, "/", 2, 6}}));

TEST(MissesAndTheState, goAtTheChoiceScreenAndBecomeThePracticeOfTheNextRound)
{
    AppState state;
    state.Misses.add(7, "X", 8, 56);
    state.ExtraTries = 3;
    state.StartTime = Moment{} + 10s;

    beginPractice(state, Moment{} + 5min);
    EXPECT_EQ(state.PracticeFacts.facts(), (Facts{{7, "X", 8, 56}}));
    EXPECT_TRUE(state.Misses.empty()) << "the round keeps a record of its own";
    EXPECT_EQ(state.ExtraTries, 0);
    EXPECT_EQ(state.StartTime, Moment{} + 5min);

    state.Misses.add(6, "X", 4, 24);
    clearChoices(state);
    EXPECT_TRUE(state.Misses.empty());
    EXPECT_TRUE(state.PracticeFacts.empty()) << "the next drill asks the tables";
}

struct ListingCase
{
    std::size_t count;
    std::size_t lines;
    std::size_t shown;
    std::size_t more;
};

class MissListings : public testing::TestWithParam<ListingCase>
{
};

TEST_P(MissListings, showEveryFactThatFitsElseTheFirstOnesAndACountOfTheRest)
{
    const MissListing listing = listMisses(GetParam().count, GetParam().lines);
    EXPECT_EQ(listing.shown, GetParam().shown);
    EXPECT_EQ(listing.more, GetParam().more);
}

INSTANTIATE_TEST_SUITE_P(Counts, MissListings,
                         testing::Values(ListingCase{0, 8, 0, 0}, ListingCase{1, 8, 1, 0}, ListingCase{8, 8, 8, 0},
                                         ListingCase{9, 8, 7, 2}, ListingCase{380, 8, 7, 373}, ListingCase{2, 1, 0, 2},
                                         ListingCase{3, 0, 0, 3}));
