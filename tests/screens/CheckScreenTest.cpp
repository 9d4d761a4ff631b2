// SPDX-License-Identifier: GPL-3.0-or-later
// The times tables check on its window, on the fake clock: its frames are called by hand.
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"

#include "core/check/CheckDraw.h"
#include "core/check/CheckScore.h"
#include "core/check/CheckSequencer.h"
#include "platform/TimeBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Plays the check as a child would, from the choice of operation through practice, questions and
// pauses to the score. openCheck brings the window to its first pause, after moves the clock and
// runs one frame, and question reads the fact that answerRight then types. A pause has to be
// passed with after(checkPause) before the next question shows. What was begun, answered and ended
// is read back from recorder, which is in use for the length of one test.
class CheckScreen : public testing::Test
{
protected:
    CheckScreen()
    {
        rig.recorder.use(recorder);
        // Comes back as the player of the recorded drill in the whole check below.
        rig.state.CurrentPlayer.id = 3;
        rig.state.CurrentPlayer.name = "Ada";
    }
    // recorder is declared after rig and so is destroyed before it. Switching to noRecorder first
    // keeps the rig from holding on to an object that is gone.
    ~CheckScreen() override { rig.recorder.use(noRecorder()); }

    // From the choice of table to the check's first pause, by mouse.
    void openCheck()
    {
        rig.show(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, u"optMultiply"_s);
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        rig.click(FormNames::frmStartMultiply, u"btnCheck"_s);
        Form* check = rig.loaded(FormNames::frmCheck);
        ASSERT_TRUE(check);
        // Active, as the window a child types into is: its keys and focus work as for a user.
        check->activateWindow();
        // Waits up to a second of real time, unlike the rest, which goes by the fake clock.
        ASSERT_TRUE(QTest::qWaitForWindowActive(check, 1000));
    }
    template <typename Widget> Widget* find(const QString& name) const
    {
        return rig.find<Widget>(FormNames::frmCheck, name);
    }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    // The clock moves on by `span`, and the window's next frame comes.
    void after(Span span)
    {
        // The clock goes first, since the frame judges the time by it. The span arrives in one
        // step: after(3s) is a single frame three seconds later, not many short ones.
        rig.clock.moment += span;
        QTimer* frames = find<QTimer>(u"tmrFrame"_s);
        ASSERT_NE(frames, nullptr);
        // A stopped timer has to fail the test here, for the call below would fire it all the
        // same.
        ASSERT_TRUE(frames->isActive());
        // QTimer's timeout is a private signal that other classes cannot emit, so it is invoked by
        // name.
        QMetaObject::invokeMethod(frames, "timeout");
    }
    // The question showing, read off the window: "7 × 8 =".
    Fact question() const
    {
        const QStringList parts = text(u"lblQuestion"_s).split(u' ');
        // Other texts, such as "Practice" or the empty one of a pause, give a default Fact, which
        // tests compare with Fact{}. "7 × 8 =" splits into four parts and gives {7, "X", 8, 56}:
        // the window's × becomes the X of the facts.
        if (parts.size() != 4 || parts[1] != u"×"_s || parts[3] != u"="_s)
            return {};
        const int a = parts[0].toInt();
        const int b = parts[2].toInt();
        return {a, "X", b, a * b};
    }
    void answer(const QString& typed)
    {
        rig.type(FormNames::frmCheck, typed);
        rig.press(FormNames::frmCheck, Qt::Key_Return);
    }
    void answerRight() { answer(QString::number(question().answer)); }
    // Call it straight after openCheck. The first pause passed brings practice question 1, and
    // each one in the loop the next; the last, after the third answer, brings question 1 of the
    // check itself.
    void passPractice()
    {
        after(checkPause);
        for (int i = 0; i < checkPracticeQuestions; ++i) {
            answerRight();
            after(checkPause);
        }
    }

    ScreenRig rig;
    RecordingRecorder recorder;
};

// Follows one check to its end and on into the practice of its misses. Question 4 is answered
// wrongly and question 6 runs out of time, and the score, the list of misses, the recorder and the
// practice must all agree on those two.
TEST_F(CheckScreen, wholeCheck_practiceThenTwentyFive_oneWrongOneTimedOut_scoreMissesAndPractiseThese)
{
    openCheck();
    EXPECT_EQ(text(u"lblQuestion"_s), u"Practice"_s);
    EXPECT_TRUE(find<QLineEdit>(u"txtAnswer"_s)->hasFocus());
    after(checkPause);
    EXPECT_EQ(text(u"lblPart"_s), u"Practice 1 of 3"_s);
    EXPECT_NE(question(), Fact{});
    for (int i = 0; i < checkPracticeQuestions; ++i) {
        answerRight();
        // The pause after the last practice answer is left standing, so that its text can be read
        // below.
        if (i < checkPracticeQuestions - 1)
            after(checkPause);
    }
    EXPECT_EQ(text(u"lblQuestion"_s), u"The check begins"_s);
    // Practice answers are not recorded.
    EXPECT_TRUE(recorder.answers.empty());
    after(checkPause);

    std::set<Fact> missed;
    for (int number = 1; number <= checkQuestions; ++number) {
        // An assertion, so that a check out of step stops here instead of failing in each round
        // that follows.
        ASSERT_EQ(text(u"lblPart"_s), u"Question %1 of 25"_s.arg(number));
        const Fact asked = question();
        ASSERT_NE(asked, Fact{});
        EXPECT_EQ(find<TimeBar>(u"barTime"_s)->share(), 1.0);
        if (number == 4) {
            missed.insert(asked);
            // 999 is 27 × 37, so no two factors up to 12 make it.
            answer(u"999"_s);
        } else if (number == 6) {
            missed.insert(asked);
            // Half the bar is gone after 3s, so a question lasts 6s. The second 3s lands exactly
            // on the limit, which already counts as time up.
            after(3s);
            EXPECT_EQ(find<TimeBar>(u"barTime"_s)->share(), 0.5);
            after(3s); // nothing typed, time up
        } else {
            answerRight();
        }
        // No pause follows the last question: its answer leads straight to the score.
        if (number < checkQuestions) {
            ASSERT_EQ(text(u"lblQuestion"_s), QString()) << "the pause shows nothing";
            after(checkPause);
        }
    }

    ASSERT_EQ(rig.loaded(FormNames::frmCheck)->findChild<QStackedWidget*>()->currentIndex(), 1);
    EXPECT_EQ(text(u"lblScore"_s), u"23 out of 25"_s);
    for (const Fact& fact : missed)
        EXPECT_TRUE(text(u"lblMissed"_s).contains(u"%1 X %2 = %3"_s.arg(fact.a).arg(fact.b).arg(fact.answer)));
    // The question that timed out is recorded too, so there are 25 answers and not 24.
    ASSERT_EQ(recorder.answers.size(), 25u);
    EXPECT_EQ(recorder.began.at(0).kind, DrillKind::Check);
    EXPECT_EQ(recorder.began.at(0).player, 3);
    ASSERT_EQ(recorder.ended.size(), 1u);
    EXPECT_TRUE(recorder.ended[0].finished);
    // Counts again from the recorded attempts, so the score shown and the record are held to the
    // same 23.
    int right = 0;
    for (const auto& [fact, attempt] : recorder.answers)
        right += checkAnswerRight(attempt);
    EXPECT_EQ(right, 23);

    rig.click(FormNames::frmCheck, u"btnPractise"_s);
    ASSERT_TRUE(rig.loaded(FormNames::frmMain));
    EXPECT_FALSE(rig.loaded(FormNames::frmCheck));
    std::set<Fact> practised;
    // Runs until the practice closes its own window. A set, because a fact may be asked more than
    // once; the assertion inside stops the loop as soon as there are more different facts than
    // misses.
    while (rig.loaded(FormNames::frmMain)) {
        const QStringList parts = rig.question().split(u' ');
        practised.insert({parts[0].toInt(), "X", parts[2].toInt(), parts[0].toInt() * parts[2].toInt()});
        ASSERT_LE(practised.size(), missed.size());
        rig.answerRight(1);
    }
    EXPECT_EQ(practised, missed);
    EXPECT_EQ(recorder.began.back().kind, DrillKind::Practice);
    EXPECT_TRUE(rig.loaded(FormNames::frmTimeEnd));
}

TEST_F(CheckScreen, withoutTimeLimit_noBar_questionWaitsForEnter)
{
    // Has to be set before the window opens.
    rig.state.CurrentPlayer.checkTimeLimit = false;
    openCheck();
    passPractice();
    // Asks whether the bar itself is hidden, whatever the state of the window around it.
    EXPECT_FALSE(find<TimeBar>(u"barTime"_s)->isVisibleTo(rig.loaded(FormNames::frmCheck)));
    const QString asked = text(u"lblQuestion"_s);
    after(10min);
    EXPECT_EQ(text(u"lblQuestion"_s), asked);
    EXPECT_TRUE(recorder.answers.empty());
    rig.press(FormNames::frmCheck, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(find<TimeBar>(u"barTime"_s)->accessibleDescription(), u"No time limit"_s);
    answerRight();
    ASSERT_EQ(recorder.answers.size(), 1u);
    // The clock moved only by the 10 minutes since the question came up, so the time is exact.
    EXPECT_EQ(recorder.answers[0].second.time, 10min);
}

TEST_F(CheckScreen, timeLeftIsSaidWhenAskedOnly)
{
    openCheck();
    after(checkPause);
    auto* box = find<QLineEdit>(u"txtAnswer"_s);
    const QString asked = box->accessibleDescription();
    EXPECT_TRUE(asked.startsWith(u"Practice 1 of 3, "_s)) << asked.toStdString();
    EXPECT_TRUE(asked.contains(u" times "_s)) << asked.toStdString();
    // Two frames, 1.516s in all. Of the 6s that leaves 4.484s, said as 5: part of a second counts
    // as a whole one.
    after(1500ms);
    after(16ms);
    EXPECT_EQ(box->accessibleDescription(), asked) << "the frames say nothing";
    rig.press(FormNames::frmCheck, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(box->accessibleDescription().endsWith(u", 5 seconds left"_s))
        << box->accessibleDescription().toStdString();
    EXPECT_TRUE(box->hasFocus()) << "asking keeps the answer box";

    // 5.516s have gone and 0.484s are left, rounded up to "1 second", in the singular. No Ctrl+T
    // this time: focus on the bar is the other way to ask.
    after(4s);
    find<TimeBar>(u"barTime"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(find<TimeBar>(u"barTime"_s)->accessibleDescription(), u"1 second left"_s);
}

// One right, one wrong, then Escape with the third question open. That one is not counted, hence 1
// out of 2. The drill ends once, as not finished, and a second Escape on the score must not end it
// again.
TEST_F(CheckScreen, escapeDuringTheCheck_keepsWhatWasAnswered_showsItsScore)
{
    openCheck();
    passPractice();
    answerRight();
    after(checkPause);
    answer(u"999"_s);
    after(checkPause);
    rig.press(FormNames::frmCheck, Qt::Key_Escape);
    ASSERT_TRUE(rig.loaded(FormNames::frmCheck));
    EXPECT_EQ(text(u"lblScore"_s), u"1 out of 2"_s);
    EXPECT_EQ(recorder.answers.size(), 2u);
    ASSERT_EQ(recorder.ended.size(), 1u);
    EXPECT_FALSE(recorder.ended[0].finished);
    EXPECT_TRUE(find<QPushButton>(u"btnPractise"_s)->isVisible());

    rig.press(FormNames::frmCheck, Qt::Key_Escape);
    EXPECT_TRUE(rig.loaded(FormNames::frmCheck)) << "Escape leaves the check, not its score";
    EXPECT_EQ(recorder.ended.size(), 1u);
}

// Escape comes in the pause after a practice answer. The recorded drill has not begun yet, so
// there is no score to show and the window goes.
TEST_F(CheckScreen, escapeDuringPractice_recordsNothing_backToTheChoice)
{
    openCheck();
    after(checkPause);
    answerRight();
    rig.press(FormNames::frmCheck, Qt::Key_Escape);
    EXPECT_FALSE(rig.loaded(FormNames::frmCheck));
    EXPECT_TRUE(rig.loaded(FormNames::frmChoose));
    EXPECT_TRUE(recorder.began.empty());
}

// Closing skips the score that Escape would show, but the drill still has to be ended, once, with
// its one answer kept.
TEST_F(CheckScreen, closingTheWindow_endsTheCheckAsLeftEarly)
{
    openCheck();
    passPractice();
    answerRight();
    after(checkPause);
    rig.loaded(FormNames::frmCheck)->close();
    EXPECT_FALSE(rig.loaded(FormNames::frmCheck));
    EXPECT_EQ(recorder.answers.size(), 1u);
    ASSERT_EQ(recorder.ended.size(), 1u);
    EXPECT_FALSE(recorder.ended[0].finished);
}

TEST_F(CheckScreen, entryIsOnMultiplicationsSetupOnly_andReachedByItsKey)
{
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optAdd"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    // Addition and multiplication share this setup window, so the button's absence depends on the
    // operation chosen and a null pointer is the right result here.
    EXPECT_EQ(rig.find<QPushButton>(FormNames::frmStartMultiply, u"btnCheck"_s), nullptr);
    rig.click(FormNames::frmStartMultiply, u"btnBack"_s);

    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    auto* btnCheck = rig.find<QPushButton>(FormNames::frmStartMultiply, u"btnCheck"_s);
    ASSERT_NE(btnCheck, nullptr);
    EXPECT_EQ(btnCheck->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    // Next after Back in the tab order, and pressed by Space.
    rig.find<QPushButton>(FormNames::frmStartMultiply, u"btnBack"_s)->setFocus(Qt::TabFocusReason);
    rig.press(FormNames::frmStartMultiply, Qt::Key_Tab);
    ASSERT_EQ(rig.loaded(FormNames::frmStartMultiply)->focusWidget(), btnCheck);
    rig.press(FormNames::frmStartMultiply, Qt::Key_Space);
    EXPECT_TRUE(rig.loaded(FormNames::frmCheck));
    EXPECT_FALSE(rig.loaded(FormNames::frmStartMultiply));
}

TEST_F(CheckScreen, withSeveralPlayersAndNobodyChosen_asksWhoIsPlayingFirst)
{
    FakeProgressRecord record;
    record.add("Ada");
    record.add("Ben");
    rig.services.record = &record;
    // Undoes the fixture's Ada, as a player already chosen would let the check open at once.
    rig.state.CurrentPlayer = {};
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    rig.click(FormNames::frmStartMultiply, u"btnCheck"_s);
    EXPECT_TRUE(rig.loaded(FormNames::frmWhoIsPlaying));
    EXPECT_FALSE(rig.loaded(FormNames::frmCheck));
    rig.forms.unload(FormNames::frmWhoIsPlaying); // before the record it read goes
    // The record is local to this test and the rig outlives it, so the services must not keep its
    // address.
    rig.services.record = nullptr;
}
