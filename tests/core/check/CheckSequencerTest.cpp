// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/check/CheckScore.h"
#include "core/check/CheckSequencer.h"
#include "core/drill/Module1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// The check's window as the sequencer leaves it.
class FakeCheckFace : public CheckFace
{
public:
    // Holds its own copy of the fact, so a question can still be looked at after the sequencer has
    // moved on.
    struct Shown
    {
        Fact fact;
        CheckPart part;
        int number;
        int count;
    };
    std::string typed;
    std::vector<Shown> questions;
    std::vector<CheckPause> pauses;
    int finishes = 0;

    std::string answerText() const override { return typed; }
    void showQuestion(const Fact& fact, CheckPart part, int number, int count) override
    {
        questions.push_back({fact, part, number, count});
        // Clears the text as a new question shows, so a test must set `typed` after the question
        // is up, not before.
        typed.clear();
    }
    void showPause(CheckPause pause) override { pauses.push_back(pause); }
    void finish() override { ++finishes; }

    // Reads the last element, so a question must have been shown before this is called.
    const Fact& showing() const { return questions.back().fact; }
};

std::string answerOf(const Fact& fact)
{
    return std::to_string(fact.answer);
}

} // namespace

class Check : public testing::Test
{
protected:
    // The id has to come back in the recorded DrillStart.
    Check() { state.CurrentPlayer.id = 7; }

    // Returns with the first practice question showing and its time only just begun.
    void start()
    {
        check.start();
        after(checkPause);
    }
    // The clock moves on by `span` and the window's frame comes.
    void after(Span span)
    {
        // One jump and one tick: after(6040ms) is a single late frame, not a run of frames on
        // time.
        clock.moment += span;
        check.tick();
    }
    void enter(const std::string& text)
    {
        // The clock stands still here, so a test that wants an answer to take time moves it on
        // first.
        face.typed = text;
        check.answer();
    }
    // The practice questions answered right, and the pause before the check over.
    void passPractice()
    {
        // Needs a practice question showing. The last round's pause leads into the check, so
        // question 1 of the check is showing on return.
        for (int i = 0; i < checkPracticeQuestions; ++i) {
            enter(answerOf(face.showing()));
            after(checkPause);
        }
    }
    const Attempt& lastAttempt() const { return recorder.answers.back().second; }

    AppState state;
    FakeCheckFace face;
    FakeClock clock;
    SeededTestRandom random{11};
    PlainNumberConverter numbers;
    RecordingRecorder recorder;
    FakeWallClock wallClock;
    // Declared last because it is built from the members above: they must exist before it and
    // outlive it.
    CheckSequencer check{state, face, clock, random, numbers, recorder, wallClock};
};

TEST_F(Check, wholeCheck_pauseThenPracticeUnrecordedThenTwentyFiveAnswersRecordedAndScored)
{
    check.start();
    EXPECT_EQ(face.pauses, std::vector{CheckPause::PracticeBegins});
    // Stops 1 ms short and then adds it, which pins the first question to the exact end of the
    // pause.
    after(checkPause - 1ms);
    EXPECT_TRUE(face.questions.empty());
    after(1ms);
    ASSERT_EQ(face.questions.size(), 1u);
    EXPECT_EQ(face.questions[0].part, CheckPart::Practice);
    EXPECT_EQ(face.questions[0].number, 1);
    EXPECT_EQ(face.questions[0].count, 3);
    EXPECT_EQ(face.showing(), check.draw().practice[0]);

    enter("1000"); // wrong, and only practice
    after(checkPause);
    enter(answerOf(face.showing()));
    after(checkPause);
    enter(answerOf(face.showing()));
    EXPECT_EQ(face.pauses.back(), CheckPause::CheckBegins);
    EXPECT_TRUE(recorder.began.empty()) << "no record until the check itself begins";
    EXPECT_TRUE(recorder.answers.empty());

    // Moves the calendar time between check.start() and the check's first question, so a start
    // time read too early would not match the record below.
    wallClock.utcMs += 9000;
    after(checkPause);
    ASSERT_EQ(recorder.began.size(), 1u);
    EXPECT_EQ(recorder.began[0], (DrillStart{7, wallClock.utcMs, "multiply", 12, false, DrillKind::Check}));
    EXPECT_EQ(face.questions.back().part, CheckPart::Check);
    EXPECT_EQ(face.questions.back().number, 1);
    EXPECT_EQ(face.questions.back().count, 25);

    // Question 3 wrong, question 5 left empty, the rest right after 2 seconds each.
    std::vector<Fact> missed;
    for (int question = 1; question <= checkQuestions; ++question) {
        ASSERT_EQ(face.questions.back().number, question);
        EXPECT_EQ(face.showing(), check.draw().questions[question - 1]);
        clock.moment += 2s;
        if (question == 3 || question == 5)
            missed.push_back(face.showing());
        // 1000 is beyond any product up to 12 times 12, so it is wrong whatever fact was drawn.
        enter(question == 3 ? "1000" : question == 5 ? "" : answerOf(face.showing()));
        if (question < checkQuestions)
            after(checkPause);
    }
    EXPECT_EQ(face.finishes, 1);
    EXPECT_TRUE(check.finished());
    ASSERT_EQ(recorder.answers.size(), 25u);
    // Answers are indexed from 0, so [2] is question 3 and [4] is question 5. Both are misses, but
    // only the typed one counts as a wrong answer; the empty one shows by its time alone.
    EXPECT_EQ(recorder.answers[2].second.wrongAnswers, 1);
    EXPECT_EQ(recorder.answers[4].second.wrongAnswers, 0);
    EXPECT_EQ(recorder.answers[4].second.time, notAnsweredRight);
    EXPECT_EQ(recorder.answers[0].second.time, 2000ms);
    // Each question took 2 s and each pause 3 s; none after the last.
    EXPECT_EQ(recorder.ended, (std::vector<RecordingRecorder::Ended>{{true, 25 * 2000ms + 24 * 3000ms, 0}}));

    EXPECT_EQ(check.result().right, 23);
    EXPECT_EQ(check.result().asked, 25);
    std::vector<Miss> expectedMisses;
    for (const Fact& fact : missed)
        expectedMisses.push_back({fact.a, fact.sign, fact.b, fact.answer});
    EXPECT_EQ(check.result().misses.facts(), expectedMisses);
    EXPECT_EQ(state.Misses, check.result().misses) << "left for Practise These";
}

struct TimedCase
{
    const char* name;
    // "right" stands for the answer of the fact showing, which is drawn and so not known in the
    // table; other text is typed as it is.
    const char* typed;
    milliseconds enterAt; // negative: no Enter
    // Counted from the moment the question shows, like enterAt, so it must not be less than
    // enterAt.
    milliseconds tickAt;  // the window's frame after it
    // When false, the test stops before it looks at the two fields below.
    bool taken;
    int wrongAnswers;
    milliseconds time;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const TimedCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckTiming : public Check, public testing::WithParamInterface<TimedCase>
{
};

TEST_P(CheckTiming, answerTakenAtEnterOrAtTheLimit)
{
    const TimedCase& c = GetParam();
    start();
    passPractice();
    // A copy, since showing() refers into a vector that may grow when the next question comes.
    const Fact fact = face.showing();
    const std::string typed = std::string(c.typed) == "right" ? answerOf(fact) : c.typed;
    if (c.enterAt >= 0ms) {
        // Moves the clock without a tick, so Enter reaches the sequencer before any frame has seen
        // the limit. With Enter at 6010 ms and the frame at 6020 ms, the answer is still taken,
        // and its time is held to 6000 ms.
        clock.moment += c.enterAt;
        enter(typed);
        after(c.tickAt - c.enterAt);
    } else {
        // Without Enter the tick itself has to read the typed text and judge it once the limit is
        // reached.
        face.typed = typed;
        after(c.tickAt);
    }
    ASSERT_EQ(recorder.answers.size(), c.taken ? 1u : 0u);
    if (!c.taken) {
        // The opening pause and one after each of the 3 practice questions make 4; a fifth would
        // mean the question had ended.
        EXPECT_EQ(face.pauses.size(), 1u + checkPracticeQuestions) << "still the same question";
        return;
    }
    EXPECT_EQ(recorder.answers[0].first, fact);
    EXPECT_EQ(lastAttempt().wrongAnswers, c.wrongAnswers);
    EXPECT_EQ(lastAttempt().time, c.time);
    // An empty answer has no wrong answers either, so being right also depends on the time.
    EXPECT_EQ(checkAnswerRight(lastAttempt()), c.wrongAnswers == 0 && c.time >= 0ms);
}

// The lambda turns the case names into test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTiming,
    testing::Values(TimedCase{"EnterJustInTime", "right", 5999ms, 5999ms, true, 0, 5999ms},
                    TimedCase{"RightTypedAtTheLimit", "right", -1ms, 6000ms, true, 0, 6000ms},
                    TimedCase{"LateFrameTakesItAtTheLimit", "right", -1ms, 6040ms, true, 0, 6000ms},
                    TimedCase{"NotYet", "right", -1ms, 5999ms, false, 0, 0ms},
                    TimedCase{"WrongTypedAtTheLimit", "55555", -1ms, 6000ms, true, 1, notAnsweredRight},
                    TimedCase{"NothingTyped", "", -1ms, 6000ms, true, 0, notAnsweredRight},
                    TimedCase{"OnlyBlanksTyped", "  ", -1ms, 6000ms, true, 0, notAnsweredRight},
                    TimedCase{"NotANumber", "7a", 3000ms, 3000ms, true, 1, notAnsweredRight},
                    TimedCase{"EnterOnNothing", "", 1000ms, 1000ms, true, 0, notAnsweredRight},
                    TimedCase{"EnterAfterTheLimitBeforeTheFrame", "right", 6010ms, 6020ms, true, 0, 6000ms}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

TEST_F(Check, pauseLastsThreeSecondsFromTheAnswer_lateFramesAddNothingUp)
{
    start();
    passPractice();
    after(2s);
    enter(answerOf(face.showing()));
    const std::size_t shown = face.questions.size();
    after(checkPause - 1ms);
    EXPECT_EQ(face.questions.size(), shown);
    EXPECT_FALSE(check.timeLeftShare()) << "no bar between questions";
    // The next moment at which a tick has work to do: here the end of the pause, and once a
    // question shows, its limit.
    EXPECT_EQ(check.nextDue(), clock.moment + 1ms);
    after(1ms);
    EXPECT_EQ(face.questions.size(), shown + 1);
    EXPECT_EQ(check.nextDue(), clock.moment + checkTimeLimit);

    // A question timed out on a frame 40 ms late: its pause still ends 3 s after the limit,
    // and the next question's 6 s run from when it shows.
    after(6040ms);
    // The limit fell at 6000 ms, so the pause ends at 9000 ms. 6040 + 2959 = 8999 shows nothing
    // yet, and 1 ms more brings the question.
    after(checkPause - 40ms - 1ms);
    EXPECT_EQ(face.questions.size(), shown + 1);
    after(1ms);
    EXPECT_EQ(face.questions.size(), shown + 2);
    after(5999ms);
    // The entered answer and the timed-out one; the third question still has 1 ms left.
    EXPECT_EQ(recorder.answers.size(), 2u);
}

TEST_F(Check, barEmptiesOverSixSeconds)
{
    start();
    EXPECT_EQ(check.timeLeftShare(), 1.0);
    // Only the clock moves in this test. A tick at the limit would take the question and the bar
    // would be gone.
    clock.moment += 1500ms;
    EXPECT_EQ(check.timeLeftShare(), 0.75);
    EXPECT_EQ(check.timeLeft(), Span(4500ms));
    clock.moment += 4500ms;
    EXPECT_EQ(check.timeLeftShare(), 0.0);
    clock.moment += 1s; // a frame very late: never below empty
    EXPECT_EQ(check.timeLeftShare(), 0.0);
}

TEST_F(Check, withoutTimeLimit_noBarAndAQuestionWaitsForEnter)
{
    state.CurrentPlayer.checkTimeLimit = false;
    start();
    passPractice();
    EXPECT_FALSE(check.timed());
    EXPECT_FALSE(check.timeLeftShare());
    EXPECT_FALSE(check.timeLeft());
    EXPECT_FALSE(check.nextDue()) << "it waits for Enter";
    // The right answer stands typed for an hour of clock time, yet the tick must leave it alone
    // until Enter.
    face.typed = answerOf(face.showing());
    after(1h);
    EXPECT_TRUE(recorder.answers.empty());
    check.answer();
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_EQ(lastAttempt().time, 1h);
    EXPECT_EQ(lastAttempt().wrongAnswers, 0);
    after(checkPause);
    enter("");
    EXPECT_EQ(lastAttempt().time, notAnsweredRight) << "Enter on nothing moves on";
}

TEST_F(Check, leavingEarly_keepsWhatWasAnswered_endsLeftEarly_thenNothingMore)
{
    start();
    passPractice();
    for (int question = 0; question < 2; ++question) {
        after(1s);
        enter(answerOf(face.showing()));
        after(checkPause);
    }
    // Typed but never entered: leaving must not take it as an answer.
    face.typed = answerOf(face.showing());
    clock.moment += 2s;
    check.leave();
    EXPECT_TRUE(state.Misses.empty()) << "both answered right";
    ASSERT_EQ(recorder.answers.size(), 2u) << "the question showing was not answered";
    // 2000 + 6000 + 2000 = 10,000 ms, so the time spent on the unanswered question counts as well.
    EXPECT_EQ(recorder.ended, (std::vector<RecordingRecorder::Ended>{{false, 2 * 1000ms + 2 * 3000ms + 2000ms, 0}}));
    EXPECT_EQ(check.result().asked, 2);
    EXPECT_EQ(check.result().right, 2);

    const std::size_t shown = face.questions.size();
    // After leaving, Enter, a frame and a second leave must all change nothing, or the record
    // would be ended twice.
    check.answer();
    after(1min);
    check.leave();
    EXPECT_EQ(face.questions.size(), shown);
    EXPECT_FALSE(check.nextDue());
    EXPECT_EQ(recorder.answers.size(), 2u);
    EXPECT_EQ(recorder.ended.size(), 1u);
    // The face is told to finish when the check runs to its end, not when it is left.
    EXPECT_EQ(face.finishes, 0);
}

TEST_F(Check, leavingDuringPractice_recordsNothing)
{
    start();
    enter(answerOf(face.showing()));
    after(checkPause);
    check.leave();
    EXPECT_TRUE(recorder.began.empty());
    EXPECT_TRUE(recorder.ended.empty());
    // A minute is well past any pause, so a sequencer still running would have shown something or
    // begun a record.
    after(1min);
    EXPECT_TRUE(recorder.began.empty());
}
