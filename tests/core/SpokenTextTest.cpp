/*
 * Pins the wording of a spoken question, where an unknown sign passes through unchanged, and of a
 * spoken clock, which has singular forms and names a zero part.
 */
#include "core/SpokenText.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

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
    // Hours fold into minutes: 3602 seconds are 60 minutes and 2 seconds.
    EXPECT_EQ(spokenClock(1h + 2s), "60 minutes 2 seconds");
}
