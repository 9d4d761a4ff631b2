// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/SpokenText.h"
#include "core/drill/MissedFacts.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// Pins the English sentences that questions, times and missed facts turn into when the caller
// passes no wording.
TEST(SpokenText, questionsReadAsWords)
{
    EXPECT_EQ(spokenQuestion("7", "X", "8"), "7 times 8");
    EXPECT_EQ(spokenQuestion("12", "/", "3"), "12 divided by 3");
    EXPECT_EQ(spokenQuestion("5", "+", "1"), "5 plus 1");
    EXPECT_EQ(spokenQuestion("9", "-", "2"), "9 minus 2");
    EXPECT_EQ(spokenQuestion("9", "?", "2"), "9 ? 2") << "an unknown sign is read as it stands";
}

TEST(SpokenText, clockReadsAsATime)
{
    EXPECT_EQ(spokenClock(5s), "0 minutes 5 seconds");
    EXPECT_EQ(spokenClock(61s), "1 minute 1 second");
    // Hours are not split off: 3602 seconds are 60 minutes and 2 seconds.
    EXPECT_EQ(spokenClock(1h + 2s), "60 minutes 2 seconds");
}

TEST(SpokenText, missedFactsReadAsSentences)
{
    EXPECT_EQ(spokenMiss({7, "X", 8, 56}), "7 times 8 is 56");
    EXPECT_EQ(spokenMiss({12, "/", 3, 4}), "12 divided by 3 is 4");
    EXPECT_EQ(spokenMiss({9, "-", 4, 5}), "9 minus 4 is 5");
    EXPECT_EQ(spokenMiss({6, "+", 7, 13}), "6 plus 7 is 13");

    MissedFacts misses;
    misses.add(7, "X", 8, 56);
    misses.add(6, "X", 4, 24);
    EXPECT_EQ(spokenMissList(misses, 2), "7 times 8 is 56, 6 times 4 is 24");
    misses.add(12, "X", 12, 144);
    // The limit of 2 covers the closing count as well: with three misses one is spelled out and
    // the other two are counted. Two misses, as above, still fit in full.
    EXPECT_EQ(spokenMissList(misses, 2), "7 times 8 is 56, and 2 more") << "as many as the screen lists";
}
