// SPDX-License-Identifier: GPL-3.0-or-later
#include "Captions.h"
#include "ScreenRig.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {
const QString NeedANumber = u"You need to enter a number!"_s;
const QString TryAgain = u"Try Again!"_s;
} // namespace

// Each test finds a drill of the 2 times table under way, in order, so the questions are known
// beforehand: 2 X 1, 2 X 2, 2 X 3, answered by 2, 4 and 6. Tests needing another kind of drill
// make a rig of their own.
class DrillScreen : public testing::Test
{
protected:
    ScreenRig rig;
    void SetUp() override { rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s); }

    QLineEdit* answerBox() const { return rig.find<QLineEdit>(FormNames::frmMain, u"txtAnswer"_s); }
};

TEST_F(DrillScreen, opensOnTheFirstQuestionWithTheAnswerBoxFocused)
{
    EXPECT_EQ(rig.question(), u"2 X 1"_s);
    // The opening text has two digits for the minutes, while a tick writes one, as in "0:01"; both
    // forms are expected.
    EXPECT_EQ(rig.drillClock(), u"00:00"_s);
    // The form is asked and not the application, since a form remembers its focused child even
    // while its window is not the active one.
    EXPECT_EQ(rig.loaded(FormNames::frmMain)->focusWidget(), answerBox());
}

TEST_F(DrillScreen, rightAnswerTypedAndEnteredMovesOnAndEmptiesTheBox)
{
    rig.type(FormNames::frmMain, u"2"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.question(), u"2 X 2"_s);
    EXPECT_EQ(answerBox()->text(), u""_s);
    rig.type(FormNames::frmMain, u"4"_s);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each is tried.
    rig.press(FormNames::frmMain, Qt::Key_Enter); // the keypad's Enter too
    EXPECT_EQ(rig.question(), u"2 X 3"_s);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(DrillScreen, wrongAnswerSaysTryAgainAndSelectsItForRetyping)
{
    rig.type(FormNames::frmMain, u"13"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.messages.texts(), std::vector<QString>{TryAgain});
    EXPECT_EQ(rig.messages.shown[0].message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(rig.messages.shown[0].over, FormNames::frmMain);
    EXPECT_EQ(answerBox()->selectedText(), u"13"_s);
    EXPECT_EQ(rig.state.ExtraTries, 1);
    EXPECT_EQ(rig.question(), u"2 X 1"_s);

    // Without the selection this would make "132" and be wrong again.
    rig.type(FormNames::frmMain, u"2"_s); // typing replaces the selection
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.question(), u"2 X 2"_s);
}

TEST_F(DrillScreen, emptyOrJunkAnswersAskForANumberAndCountNoTry)
{
    // The empty box is sent by the button and the word by the Return key, so both ways of
    // answering meet the check for a number.
    rig.click(FormNames::frmMain, u"btnAnswer"_s);
    EXPECT_EQ(answerBox()->text(), u""_s);
    rig.type(FormNames::frmMain, u"two"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(answerBox()->selectedText(), u"two"_s);
    EXPECT_EQ(rig.messages.texts(), (std::vector<QString>{NeedANumber, NeedANumber}));
    // A wrong number counts as an extra try, but something that is no number does not.
    EXPECT_EQ(rig.state.ExtraTries, 0);
    EXPECT_EQ(rig.question(), u"2 X 1"_s);
}

TEST_F(DrillScreen, clockTicksEverySecondFromTheScreensLoad)
{
    auto* timer = rig.loaded(FormNames::frmMain)->findChild<QTimer*>(u"Timer1"_s);
    // The timer's own settings are checked here; the time that passes below comes from the rig's
    // clock, so the test does not wait for real seconds.
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // 998 ms must already show as one second, so the time is rounded and not cut off, which would
    // give 0:00.
    rig.clock.moment += 998ms; // a tick that comes a little early
    EXPECT_TRUE(rig.clockTickShows(u"0:01"_s));
    // The total is now 9 minutes and 6.998 seconds, shown as 9:07. An early tick thus does not
    // make the clock lag a second behind.
    rig.clock.moment += 9min + 6s;
    EXPECT_TRUE(rig.clockTickShows(u"9:07"_s));
}

TEST_F(DrillScreen, helpStartsTheCalculatorAndLeavesTheDrillAlone)
{
    rig.type(FormNames::frmMain, u"2"_s);
    rig.click(FormNames::frmMain, u"btnHelp"_s);
    EXPECT_EQ(rig.starter.started, std::vector<std::string>{rig.calculator});
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_EQ(rig.question(), u"2 X 1"_s);
    // What the child had typed is still in the box, so asking for help costs no answer.
    EXPECT_EQ(answerBox()->text(), u"2"_s);
}

TEST_F(DrillScreen, helpWithoutACalculatorSaysSoAndLeavesTheDrillAlone)
{
    // Two ways to have no calculator, one not found and one found that fails to start, must give
    // the same message.
    for (const bool calculatorFound : {false, true}) {
        // Cleared for each round so that exactly one message is expected from each click.
        rig.messages.shown.clear();
        rig.calculator = calculatorFound ? "/usr/bin/broken-calculator" : "";
        rig.starter.succeeds = false;
        rig.click(FormNames::frmMain, u"btnHelp"_s);
        const Message expected{u"Calculator Is Unavailable At This Time"_s, u"Numbrio"_s, MessageButtons::Ok,
                               MessageIcon::Exclamation};
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].message, expected);
        EXPECT_EQ(rig.question(), u"2 X 1"_s);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    }
}

// Whether the calculator starts or not, the answer to the question showing is not all the
// child's own; the next question's is again.
TEST_F(DrillScreen, helpMarksTheAnswerToTheQuestionShowingAsHelped)
{
    for (const bool calculatorStarts : {true, false}) {
        SCOPED_TRACE(calculatorStarts);
        // A rig of its own, because the recorder has to be in place before the drill starts and
        // the fixture's drill is already running.
        ScreenRig drill;
        RecordingRecorder recorder;
        drill.recorder.use(recorder);
        drill.starter.succeeds = calculatorStarts;
        drill.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
        drill.answerRight(1);
        // Help is asked for with 2 X 2 showing, between the first right answer and the next two,
        // so only the middle one of the three answers may be marked.
        drill.click(FormNames::frmMain, u"btnHelp"_s);
        drill.answerRight(2);
        drill.click(FormNames::frmMain, u"btnExit"_s);
        // The recorder is declared after the rig and so is destroyed before it; the rig must let
        // go of it first.
        drill.recorder.use(noRecorder());

        ASSERT_EQ(recorder.answers.size(), 3u);
        EXPECT_EQ(recorder.answers[1].first, (Fact{2, "X", 2, 4}));
        std::vector<bool> helped;
        for (const auto& [fact, attempt] : recorder.answers)
            helped.push_back(attempt.helped);
        EXPECT_EQ(helped, (std::vector<bool>{false, true, false}));
    }
}

TEST_F(DrillScreen, exitAndTheCloseBoxBothLeadToTheResults)
{
    rig.answerRight(3);
    // After three right answers the question is 2 X 4, so 1 is wrong and gives the "1 extra try"
    // of the results. The clock was never moved, hence 0 minutes and 0 seconds.
    rig.type(FormNames::frmMain, u"1"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.loaded(FormNames::frmMain)->close();
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.state.ResultText, "It took you 0 minutes and 0 seconds\nand 1 extra try\nto complete your Numbrio.");

    // The first rig has reached its results, so the other way out needs a second drill.
    ScreenRig other;
    other.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptAllRandom"_s);
    other.click(FormNames::frmMain, u"btnExit"_s);
    EXPECT_EQ(other.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
}

TEST_F(DrillScreen, largeNumbersShrinkJustEnoughToShowWhole)
{
    ScreenRig division;
    division.startDrill(u"optDivide"_s, u"OptOld"_s);
    auto* first = division.find<QLabel>(FormNames::frmMain, u"lblValueA"_s);
    bool sawLargest = false;
    // The drill screen goes when the last question is answered, which ends the loop before the
    // label is used again.
    while (division.loaded(FormNames::frmMain)) {
        const QFontMetricsF metrics(first->font());
        ASSERT_LE(metrics.horizontalAdvance(first->text()), first->contentsRect().width())
            << first->text().toStdString();
        // Noted so that the test cannot pass on small numbers alone: 144, from 12 X 12, must have
        // come up.
        sawLargest = sawLargest || first->text() == u"144"_s;
        // A single digit after a longer number must be back at 72 points, so the shrinking does
        // not carry over from one question to the next.
        if (first->text().size() == 1) {
            EXPECT_DOUBLE_EQ(first->font().pointSizeF(), 72) << "a number that fits keeps its size";
        }
        division.answerRight(1);
    }
    EXPECT_TRUE(sawLargest);
}

// During a review the drill screen says how many facts are left, where it covers nothing else:
// whole at every scale, read by a screen reader, and absent from a drill that is no review.
TEST(ReviewDrillScreen, largeCountOfFactsLeftStandsClearOfEveryControl)
{
    ScreenRig rig;
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmMain, u"lblLeft"_s), nullptr) << "a drill of the tables";
    // The ordinary drill is left through its results before the review begins on the same rig, so
    // the label is also shown to appear where it was absent.
    rig.click(FormNames::frmMain, u"btnExit"_s);
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);

    ReviewRound round{"multiply", {}};
    // The facts 7 X 2 to 7 X 11, ten in all, make the count two digits wide.
    for (int b = 2; b <= 11; ++b)
        round.facts.push_back({7, "X", b, 7 * b});
    // The review is put into the state before the screen is shown, since the screen takes from
    // there what it opens with.
    beginReview(rig.state, round, rig.clock.moment);
    rig.show(FormNames::frmMain);
    rig.forms.unload(FormNames::frmChoose);
    auto* left = rig.find<QLabel>(FormNames::frmMain, u"lblLeft"_s);
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->isVisible());
    EXPECT_EQ(left->text(), u"10 left"_s) << "the widest count a review has";
    EXPECT_TRUE(showsWhole(*left));
    Form* drill = rig.loaded(FormNames::frmMain);
    // Only direct children are compared, because a widget's geometry is measured within its parent
    // and deeper ones would have other coordinates. Hidden ones cover nothing and are passed over.
    for (QWidget* other : drill->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != left && other->isVisible()) {
            EXPECT_FALSE(left->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
    EXPECT_TRUE(drill->rect().contains(left->geometry()));

    rig.answerRight(7);
    EXPECT_EQ(left->text(), u"3 left"_s);
    // The name a screen reader gets must follow the count as well, and not stay at the "10 left"
    // it opened with.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(left)->text(QAccessible::Name), u"3 left"_s);
}
