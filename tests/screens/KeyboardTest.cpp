// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The whole program with the keyboard alone: Tab, arrows, Space, Enter and Esc.
class Keyboard : public testing::Test
{
protected:
    ScreenRig rig;

    // Gives an empty string both when the form is not loaded and when nothing in it has the focus,
    // so a test fails on the comparison instead of on a null pointer.
    QString focused(const QString& form) const
    {
        QWidget* focus = rig.loaded(form) ? rig.loaded(form)->focusWidget() : nullptr;
        return focus ? focus->objectName() : QString();
    }
};

TEST_F(Keyboard, tabVisitsTheChoiceScreenInItsOrder)
{
    rig.show(FormNames::frmChoose);
    EXPECT_EQ(focused(FormNames::frmChoose), u"btnNext"_s);
    rig.press(FormNames::frmChoose, Qt::Key_Tab);
    EXPECT_EQ(focused(FormNames::frmChoose), u"btnAbout"_s);
    rig.press(FormNames::frmChoose, Qt::Key_Tab);
    EXPECT_EQ(focused(FormNames::frmChoose), u"optSubtract"_s);
}

TEST_F(Keyboard, aWholeDrillFromChoiceToFarewell)
{
    rig.show(FormNames::frmChoose);
    rig.press(FormNames::frmChoose, Qt::Key_Tab);
    rig.press(FormNames::frmChoose, Qt::Key_Tab); // the first option in the tab order: Subtraction
    // Space ticks the focused option; Return, pressed next, goes to the default button although
    // the focus is still on the option.
    rig.press(FormNames::frmChoose, Qt::Key_Space);
    rig.press(FormNames::frmChoose, Qt::Key_Return); // Next, the default button
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::FrmStartDivide});
    EXPECT_EQ(rig.state.Operation, "subtract");

    // The young level is on; Tab goes on to Start, which Enter presses when it has the focus.
    rig.press(FormNames::FrmStartDivide, Qt::Key_Tab);
    rig.press(FormNames::FrmStartDivide, Qt::Key_Tab);
    EXPECT_EQ(focused(FormNames::FrmStartDivide), u"btnStart"_s);
    rig.press(FormNames::FrmStartDivide, Qt::Key_Return);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});

    // The return value is compared with the length of the drill: after 90 answers the results
    // window has taken the place of the drill.
    EXPECT_EQ(rig.answerRight(), 90);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(focused(FormNames::frmTimeEnd), u"BtnStartOver"_s);
    rig.press(FormNames::frmTimeEnd, Qt::Key_Tab);
    // Queued before the key press, because the question is asked while that press is handled.
    rig.messages.answers = {MessageAnswer::Yes};
    rig.press(FormNames::frmTimeEnd, Qt::Key_Space);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmSplash});
}

TEST_F(Keyboard, numericKeypadTypesAndEntersAnswers)
{
    // Multiplication in order opens with 2 X 1, so typing 2 is right and the next question is 2 X
    // 2.
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    auto* answer = rig.find<QLineEdit>(FormNames::frmMain, u"txtAnswer"_s);
    for (const Qt::Key key : {Qt::Key_2}) {
        QTest::keyClick(answer, key, Qt::KeypadModifier);
    }
    EXPECT_EQ(answer->text(), u"2"_s);
    // Key_Enter is the keypad's key; the main keyboard's is Key_Return, used in the other tests.
    QTest::keyClick(answer, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(rig.question(), u"2 X 2"_s);
    EXPECT_EQ(answer->text(), u""_s);
}

TEST_F(Keyboard, answerBoxKeepsTheFocusThroughEveryMessage)
{
    rig.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptInOrder"_s);
    Form* drill = rig.loaded(FormNames::frmMain);
    // Nothing, a letter, a wrong number, then the right answer to 2 + 1. Only the 3 moves the
    // drill on.
    for (const QString& typed : {u""_s, u"x"_s, u"99"_s, u"3"_s}) {
        rig.type(FormNames::frmMain, typed);
        rig.press(FormNames::frmMain, Qt::Key_Return);
        EXPECT_EQ(drill->focusWidget()->objectName(), u"txtAnswer"_s) << typed.toStdString();
    }
    for (const QString& button : {u"btnAnswer"_s, u"btnHelp"_s}) {
        rig.click(FormNames::frmMain, button);
        EXPECT_EQ(drill->focusWidget()->objectName(), u"txtAnswer"_s) << "after a click on " << button.toStdString();
    }
    // Still the second question: neither the three refused entries nor the two buttons moved the
    // drill forward.
    EXPECT_EQ(rig.question(), u"2 + 2"_s);
}
