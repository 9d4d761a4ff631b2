// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Ended = RecordingRecorder::Ended;

} // namespace

// Checks what a drill reports to its recorder: one start, one row per question that was answered
// or wrongly tried, and one end. Each test starts the rig's drill, types answers and moves the
// clocks by hand, then compares the recorder's began, answers and ended lists with literal values.
// The order matters: state such as the player or a practice round is set before start, and time is
// moved before the answer it should count towards.
class Recording : public testing::Test
{
protected:
    DrillRig<ScriptedRandom> rig;

    // Time passes on both clocks alike.
    void wait(std::chrono::milliseconds span)
    {
        // The span arrives as milliseconds whatever unit the caller wrote, so it goes onto utcMs
        // unscaled: wait(2s) adds 2000.
        rig.clock.moment += span;
        rig.wallClock.utcMs += span.count();
    }
};

TEST_F(Recording, drillBegins_withThePlayerTheChoicesAndTheWallClock)
{
    rig.state.CurrentPlayer.id = 7;
    // The player's id is set before start, because the start record is written at that moment.
    rig.start("multiply", "InOrder", 5);

    const DrillStart expected{7, rig.wallClock.utcMs, "multiply", 5, true, DrillKind::Tables};
    EXPECT_EQ(rig.recorder.began, std::vector<DrillStart>{expected});
    EXPECT_TRUE(rig.recorder.answers.empty());
}

TEST_F(Recording, onlyWrongNumbersCount_andTheTimeRunsFromTheQuestionToTheRightEnter)
{
    rig.start("multiply", "InOrder", 5); // 2 X 1 first
    wait(700ms);
    rig.type("");
    wait(300ms);
    rig.type("two");
    rig.type("3");
    wait(1234ms);
    rig.type("4"); // wrong too: 2 X 1 is 2
    // Worked out before the wait so that the expected moment does not come from the recorder: the
    // right answer follows 66 ms later.
    const std::int64_t rightAt = rig.wallClock.utcMs + 66;
    wait(66ms);
    rig.type("2");
    wait(2500ms);
    rig.type("4"); // 2 X 2, right at once

    ASSERT_EQ(rig.recorder.answers.size(), 2u);
    EXPECT_EQ(rig.recorder.answers[0].first, (Fact{2, "X", 1, 2}));
    // The two wrong numbers are 3 and 4; the empty entry and "two" do not count. The time is 700 +
    // 300 + 1234 + 66 = 2300 ms, so wrong entries do not restart it.
    EXPECT_EQ(rig.recorder.answers[0].second, (Attempt{2, 2300ms, rightAt}));
    EXPECT_EQ(rig.recorder.answers[1].first, (Fact{2, "X", 2, 4}));
    EXPECT_EQ(rig.recorder.answers[1].second, (Attempt{0, 2500ms, rightAt + 2500}));
}

TEST_F(Recording, subtractionRecordsTheFactAsShown_everyQuestionOnce)
{
    rig.start("subtract", "", 5);
    int asked = 0;
    while (!rig.drill->finished()) {
        // Taken before typing, because a right answer moves the rig on to the next question and
        // a() and b() change with it.
        const Fact shown{rig.a(), "-", rig.b(), rig.a() - rig.b()};
        rig.type(rig.rightAnswer());
        // An assertion rather than an expectation: it leaves the loop at the first answer that
        // adds no row, and back() below needs a row to read.
        ASSERT_EQ(rig.recorder.answers.size(), static_cast<std::size_t>(++asked));
        EXPECT_EQ(rig.recorder.answers.back().first, shown);
    }
    EXPECT_EQ(asked, 20);
    EXPECT_FALSE(rig.recorder.began.at(0).inOrder);
}

TEST_F(Recording, endsOnce_finishedOnlyWhenEveryQuestionWasAnswered)
{
    rig.start("add", "InOrder", 5);
    rig.type("9");
    rig.type(rig.rightAnswer());
    rig.drill->end(12s, 1);
    rig.drill->end(15s, 1); // the results' screen loads once; a second call changes nothing
    // The inner parentheses keep the preprocessor from splitting the macro's argument at the
    // commas between the braces.
    EXPECT_EQ(rig.recorder.ended, std::vector<Ended>{(Ended{false, 12s, 1})});

    // A second rig, since the first one's drill has already ended and takes no further end.
    DrillRig<ScriptedRandom> whole;
    whole.start("add", "InOrder", 5);
    std::size_t asked = 0;
    for (; !whole.drill->finished(); ++asked)
        whole.type(whole.rightAnswer());
    whole.drill->end(40s, 0);
    EXPECT_EQ(whole.recorder.ended, std::vector<Ended>{(Ended{true, 40s, 0})});
    EXPECT_EQ(whole.recorder.answers.size(), asked);
}

TEST_F(Recording, aQuestionLeftAfterWrongAnswersIsRecordedUnanswered)
{
    rig.start("multiply", "InOrder", 5); // 2 X 1 first
    rig.type("2");
    rig.type("5"); // 2 X 2 is 4
    rig.type("6");
    wait(2s);
    rig.type("7");
    wait(1s);
    const std::int64_t leftAt = rig.wallClock.utcMs;
    rig.drill->end(9s, rig.state.ExtraTries);

    ASSERT_EQ(rig.recorder.answers.size(), 2u);
    EXPECT_EQ(rig.recorder.answers[1].first, (Fact{2, "X", 2, 4}));
    // The row is stamped with the moment of end, one second after the last wrong answer, and
    // carries notAnsweredRight in place of a time.
    EXPECT_EQ(rig.recorder.answers[1].second, (Attempt{3, notAnsweredRight, leftAt}));
    EXPECT_EQ(rig.recorder.ended, std::vector<Ended>{(Ended{false, 9s, 3})}) << "the extra tries match the rows";
}

TEST_F(Recording, aQuestionLeftWithoutAWrongAnswerIsNotRecorded)
{
    rig.start("multiply", "InOrder", 5);
    rig.type("3");
    rig.type("2"); // right after a wrong one: 2 X 2 shows, untried
    rig.drill->end(5s, 1);
    // The one row is 2 X 1; 2 X 2 was on show when the drill ended but had no wrong answer to
    // keep.
    ASSERT_EQ(rig.recorder.answers.size(), 1u);
    EXPECT_EQ(rig.recorder.answers[0].second.wrongAnswers, 1);
    EXPECT_TRUE(answeredRight(rig.recorder.answers[0].second));
}

TEST_F(Recording, aPracticeRoundIsMarkedAndAsksItsOwnFacts)
{
    rig.state.Misses.add(7, "X", 8, 56);
    rig.state.Misses.add(7, "X", 8, 56);
    // Must come before start, which then draws from the misses instead of the multiply tables
    // asked for.
    beginPractice(rig.state, rig.clock.moment);
    rig.start("multiply", "InOrder", 12);
    wait(4s);
    rig.type("54");
    rig.type("56");

    ASSERT_EQ(rig.recorder.began.size(), 1u);
    EXPECT_EQ(rig.recorder.began[0].kind, DrillKind::Practice);
    EXPECT_FALSE(rig.recorder.began[0].inOrder) << "a practice round is drawn at random";
    ASSERT_EQ(rig.recorder.answers.size(), 1u);
    EXPECT_EQ(rig.recorder.answers[0].first, (Fact{7, "X", 8, 56}));
    EXPECT_EQ(rig.recorder.answers[0].second.wrongAnswers, 1);
    EXPECT_EQ(rig.recorder.answers[0].second.time, 4s);
    // The same miss was added twice, yet one right answer finishes the round: a fact is asked once
    // however often it was missed.
    EXPECT_TRUE(rig.drill->finished());
}
