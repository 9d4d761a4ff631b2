// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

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
    EXPECT_EQ(rig.drillClock(), u"00:00"_s);
    EXPECT_EQ(rig.loaded(FormNames::frmMain)->focusWidget(), answerBox());
}

TEST_F(DrillScreen, rightAnswerTypedAndEnteredMovesOnAndEmptiesTheBox)
{
    rig.type(FormNames::frmMain, u"2"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.question(), u"2 X 2"_s);
    EXPECT_EQ(answerBox()->text(), u""_s);
    rig.type(FormNames::frmMain, u"4"_s);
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

    rig.type(FormNames::frmMain, u"2"_s); // typing replaces the selection
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.question(), u"2 X 2"_s);
}

TEST_F(DrillScreen, emptyOrJunkAnswersAskForANumberAndCountNoTry)
{
    rig.click(FormNames::frmMain, u"btnAnswer"_s);
    EXPECT_EQ(answerBox()->text(), u""_s);
    rig.type(FormNames::frmMain, u"two"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(answerBox()->selectedText(), u"two"_s);
    EXPECT_EQ(rig.messages.texts(), (std::vector<QString>{NeedANumber, NeedANumber}));
    EXPECT_EQ(rig.state.ExtraTries, 0);
    EXPECT_EQ(rig.question(), u"2 X 1"_s);
}

TEST_F(DrillScreen, clockTicksEverySecondFromTheScreensLoad)
{
    auto* timer = rig.loaded(FormNames::frmMain)->findChild<QTimer*>(u"Timer1"_s);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    rig.clock.moment += 998ms; // a tick that comes a little early
    EXPECT_TRUE(rig.clockTickShows(u"0:01"_s));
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
    EXPECT_EQ(answerBox()->text(), u"2"_s);
}

TEST_F(DrillScreen, helpWithoutACalculatorSaysSoAndLeavesTheDrillAlone)
{
    for (const bool calculatorFound : {false, true}) {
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
        ScreenRig drill;
        RecordingRecorder recorder;
        drill.recorder.use(recorder);
        drill.starter.succeeds = calculatorStarts;
        drill.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
        drill.answerRight(1);
        drill.click(FormNames::frmMain, u"btnHelp"_s);
        drill.answerRight(2);
        drill.click(FormNames::frmMain, u"btnExit"_s);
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
    rig.type(FormNames::frmMain, u"1"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.loaded(FormNames::frmMain)->close();
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.state.ResultText, "It took you 0 minutes and 0 seconds\nand 1 extra try\nto complete your Numbrio.");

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
    while (division.loaded(FormNames::frmMain)) {
        const QFontMetricsF metrics(first->font());
        ASSERT_LE(metrics.horizontalAdvance(first->text()), first->contentsRect().width())
            << first->text().toStdString();
        sawLargest = sawLargest || first->text() == u"144"_s;
        if (first->text().size() == 1) {
            EXPECT_DOUBLE_EQ(first->font().pointSizeF(), 72) << "a number that fits keeps its size";
        }
        division.answerRight(1);
    }
    EXPECT_TRUE(sawLargest);
}
