// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PinDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives PinDialog with simulated keys and clicks, then reads its child widgets, result(), pin()
// and removed(). Built with a PinCheck, the dialog asks for an existing PIN and the callback
// judges it: an empty string accepts, other text is shown as the problem. Built with a bool, it
// takes a new PIN typed twice, and the bool says whether a PIN is already set and can be removed.
// Dialogs that get input are activated first, since the focus checks depend on it.
template <typename Widget> Widget* child(const QDialog& dialog, const QString& name)
{
    auto* found = dialog.findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Shown as the program shows it: the active window, its field focused.
void showActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
}

// Asks the accessibility interface for the name, as a screen reader would.
QString spokenName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

TEST(PinDialog, theFieldHidesTheDigits_takesOnlyDigits_andIsNamedForAScreenReader)
{
    PinDialog dialog(nullptr, PinCheck([](const QString&) { return QString(); }));
    showActive(dialog);
    auto* pin = child<QLineEdit>(dialog, u"txtPin"_s);
    EXPECT_TRUE(pin->hasFocus());
    QTest::keyClicks(pin, u"1a2 3-4"_s);
    QTest::sendKeyEvent(QTest::Click, pin, Qt::Key_unknown, u"\u0665"_s, Qt::NoModifier); // Arabic-Indic 5
    EXPECT_EQ(pin->text(), u"1234"_s) << "no letter, blank, sign, nor another script's digit";
    // Four digits are in the field already, so six more make ten; the last two are dropped.
    QTest::keyClicks(pin, u"567890"_s);
    EXPECT_EQ(pin->text(), u"12345678"_s) << "8 digits at most";
    EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
    EXPECT_EQ(spokenName(pin), u"PIN"_s);
    // The temporary dialog lives until the end of the full expression, so the field is still there
    // while its name is read.
    EXPECT_EQ(spokenName(child<QLineEdit>(PinDialog(nullptr, true), u"txtRepeatPin"_s)), u"Repeat the new PIN"_s);
}

TEST(PinDialog, aWrongPinIsSaidAndTheDialogWaitsForAnother_byKeyboardAlone)
{
    QStringList checked;
    // Keeps each PIN it is asked about, so the end of the test can show that both tries reached
    // the check, in order.
    PinDialog dialog(nullptr, PinCheck([&checked](const QString& pin) {
                         checked << pin;
                         return pin == u"2468"_s ? QString() : u"That PIN is not right."_s;
                     }));
    showActive(dialog);
    auto* pin = child<QLineEdit>(dialog, u"txtPin"_s);
    QTest::keyClicks(pin, u"1357"_s);
    QTest::keyClick(pin, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(child<QLabel>(dialog, u"lblProblem"_s)->text(), u"That PIN is not right."_s);
    EXPECT_EQ(pin->accessibleDescription(), u"That PIN is not right."_s) << "heard on the field too";
    EXPECT_TRUE(pin->text().isEmpty()) << "cleared for the next try";
    EXPECT_TRUE(pin->hasFocus());

    QTest::keyClicks(pin, u"2468"_s);
    QTest::keyClick(pin, Qt::Key_Enter); // the keypad's
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(checked, (QStringList{u"1357"_s, u"2468"_s}));

    // A fresh dialog, because the first has already closed as accepted.
    PinDialog cancelled(nullptr, PinCheck([](const QString&) { return QString(); }));
    showActive(cancelled);
    QTest::keyClick(child<QLineEdit>(cancelled, u"txtPin"_s), Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(PinDialog, aNewPinIsFourToEightDigitsTypedTwiceAlike)
{
    // Covers both ends of the length rule and both kinds of mismatch. Three digits typed twice
    // alike still fail, for their length; 2468 repeated as nothing fails as a mismatch.
    const struct
    {
        QString pin;
        QString again;
        QString said; // empty: taken
    } cases[] = {
        {u"123"_s, u"123"_s, u"A PIN has 4 to 8 digits."_s},
        {u""_s, u""_s, u"A PIN has 4 to 8 digits."_s},
        {u"2468"_s, u"2469"_s, u"The two PINs are not the same."_s},
        {u"2468"_s, u""_s, u"The two PINs are not the same."_s},
        {u"24681357"_s, u"24681357"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.pin + u'/' + c.again).toStdString());
        PinDialog dialog(nullptr, false);
        showActive(dialog);
        auto* pin = child<QLineEdit>(dialog, u"txtNewPin"_s);
        QTest::keyClicks(pin, c.pin);
        QTest::keyClick(pin, Qt::Key_Tab);
        auto* again = child<QLineEdit>(dialog, u"txtRepeatPin"_s);
        // Tab has to lead from the first field to the second before the repeat is typed.
        EXPECT_TRUE(again->hasFocus());
        QTest::keyClicks(again, c.again);
        QTest::keyClick(again, Qt::Key_Return);
        EXPECT_EQ(child<QLabel>(dialog, u"lblProblem"_s)->text(), c.said);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.said.isEmpty());
        if (c.said.isEmpty()) {
            EXPECT_EQ(dialog.pin(), c.pin);
        }
    }
}

TEST(PinDialog, onlyAPinThatIsSetCanBeRemoved)
{
    EXPECT_EQ(PinDialog(nullptr, false).findChild<QPushButton*>(u"btnRemovePin"_s), nullptr);
    PinDialog dialog(nullptr, true);
    showActive(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, u"btnRemovePin"_s), Qt::LeftButton);
    // Removal closes the dialog as accepted, just as a new PIN does, so a caller needs removed()
    // to tell the two apart.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.removed());
}
