// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include "WidgetsApplication.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// Fills message boxes without ever showing them and checks what a user would meet. Markup typed as
// part of a name must stay visible as text, and the default button must follow the answer asked
// for, or be Yes when none is given.
TEST(QtMessageBoxes, showsATypedNameAsItWasTypedAndCanDefaultToNo)
{
    // Declared before the boxes so that it is destroyed after them.
    const auto application = widgetsApplication();
    const QString name = u"Mia<br><br><i>Nothing will be deleted.</i>"_s;
    QMessageBox box;
    fillMessageBox(box, {u"Remove %1?"_s.arg(name), u"Remove a Player"_s, MessageButtons::YesNo,
                         MessageIcon::Exclamation, MessageAnswer::No});
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    // This is the object name Qt itself gives the label that holds a message box's text.
    const auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), u"Remove %1?"_s.arg(name));
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));

    QMessageBox question;
    fillMessageBox(question, {u"Do you want to exit now?"_s, u"Numbrio"_s, MessageButtons::YesNo});
    EXPECT_EQ(question.defaultButton(), question.button(QMessageBox::Yes)) << "Yes unless asked otherwise";
}
