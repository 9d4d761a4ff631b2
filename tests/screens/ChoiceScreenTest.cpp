// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Checks the window where an operation is chosen: what it clears on loading, that it insists on a
// choice, where each operation leads and that it cannot be dismissed. ChoiceScreen tests start
// with the window already shown by SetUp. Results are read from the rig: the forms loaded, the
// messages shown, the shared state and the count of ends.
class ChoiceScreen : public testing::Test
{
protected:
    ScreenRig rig;
    void SetUp() override { rig.show(FormNames::frmChoose); }
};

TEST_F(ChoiceScreen, loadClearsTheChoicesOfTheDrillBefore)
{
    // The fixture's rig has loaded the window already, and the old choices have to be in the state
    // before that happens.
    ScreenRig fresh;
    fresh.state.Operation = "divide";
    fresh.state.OrderMode = "InOrder";
    fresh.state.BackFlag = "GoBack";
    fresh.state.TopNumber = 12;
    fresh.show(FormNames::frmChoose);
    EXPECT_EQ(fresh.state.Operation, "");
    EXPECT_EQ(fresh.state.OrderMode, "");
    EXPECT_EQ(fresh.state.BackFlag, "");
    // Not a choice made on this window, so loading leaves it alone.
    EXPECT_EQ(fresh.state.TopNumber, 12);
}

TEST_F(ChoiceScreen, nextWithNothingChosenAsksForAChoiceAndStays)
{
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    const Message expected{u"You need to choose\nAddition, Subtraction, Multiplication or Division."_s, u"Numbrio"_s,
                           MessageButtons::Ok, MessageIcon::Exclamation};
    // Compares text, title, buttons and icon together.
    EXPECT_EQ(rig.messages.shown[0].message, expected);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.state.Operation, "");
}

// One row for each operation: the button clicked, the value it puts in the state, and the setup
// window with its two level captions. Two windows serve four operations, so the captions tell add
// from multiply and subtract from divide.
struct Choice
{
    const char* option;
    const char* operation;
    const char* setupScreen;
    // Compared to the letter, so the uneven spacing of "Numbers 1- 12" has to match the window's.
    const char* young;
    const char* old;
};

// GoogleTest finds this by its name and argument type; without it a failing row would be printed
// as raw bytes.
void PrintTo(const Choice& choice, std::ostream* out)
{
    *out << choice.option;
}

class Choices : public testing::TestWithParam<Choice>
{
};

TEST_P(Choices, leadToTheirSetupScreenWithTheirLevels)
{
    const Choice& choice = GetParam();
    ScreenRig rig;
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, QString::fromLatin1(choice.option));
    rig.press(FormNames::frmChoose, Qt::Key_Return); // Next is the default button

    const QString setup = QString::fromLatin1(choice.setupScreen);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{setup});
    EXPECT_EQ(rig.state.Operation, choice.operation);
    EXPECT_EQ(rig.find<QRadioButton>(setup, u"OptYoung"_s)->text(), QString::fromLatin1(choice.young));
    EXPECT_EQ(rig.find<QRadioButton>(setup, u"OptOld"_s)->text(), QString::fromLatin1(choice.old));
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, Choices,
    testing::Values(Choice{"optAdd", "add", "frmStartMultiply", "Numbers 1 - 10", "Numbers 1 - 20"},
                    Choice{"optSubtract", "subtract", "FrmStartDivide", "Numbers 1 - 10", "Numbers 1 - 20"},
                    Choice{"optMultiply", "multiply", "frmStartMultiply", "Numbers 1 - 5", "Numbers 1- 12"},
                    Choice{"optDivide", "divide", "FrmStartDivide", "Numbers 1 - 5", "Numbers 1- 12"}));

TEST_F(ChoiceScreen, cannotBeClosedOrEscaped)
{
    Form* choose = rig.loaded(FormNames::frmChoose);
    // close() returns false when the window refuses to go.
    EXPECT_FALSE(choose->close());
    rig.press(FormNames::frmChoose, Qt::Key_Escape);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_TRUE(choose->isVisible());
    EXPECT_EQ(rig.ends, 0);
}

TEST_F(ChoiceScreen, aboutOpensModallyAndOkReturnsToTheChoice)
{
    bool aboutWasShown = false;
    // The click below returns only once the modal window is closed, so its checks are queued
    // beforehand and run inside its event loop. The assertion in here leaves just the lambda,
    // which is why aboutWasShown is checked again after the click.
    QTimer::singleShot(0, [&] {
        Form* about = rig.loaded(FormNames::frmAbout);
        ASSERT_NE(about, nullptr);
        aboutWasShown = about->isVisible() && about->isModal();
        EXPECT_EQ(about->windowTitle(), u"About Numbrio"_s);
        rig.press(FormNames::frmAbout, Qt::Key_Escape); // OK is also the cancel button
    });
    rig.click(FormNames::frmChoose, u"btnAbout"_s);

    EXPECT_TRUE(aboutWasShown);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.ends, 0);
}
