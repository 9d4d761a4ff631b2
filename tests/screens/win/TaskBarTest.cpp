// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenRig.h"

#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// On Windows a window owned by another gets no task-bar button and keeps a dialog's full
// caption (a tool window's caption is a thin strip). The owner is never shown.
TEST(TaskBar, windowsOffTheTaskBarAreDialogsOwnedByAHiddenWindow)
{
    ScreenRig rig;
    Form* choice = rig.show(FormNames::frmChoose);
    EXPECT_EQ(choice->windowType(), Qt::Dialog);
    QWidget* owner = choice->parentWidget();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->isWindow());
    EXPECT_FALSE(owner->isVisible());
    ASSERT_NE(choice->windowHandle(), nullptr);
    EXPECT_EQ(choice->windowHandle()->transientParent(), owner->windowHandle());

    rig.click(FormNames::frmChoose, u"optDivide"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    Form* setup = rig.loaded(FormNames::FrmStartDivide);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->parentWidget(), owner) << "one owner for them all";

    rig.click(FormNames::FrmStartDivide, u"btnStart"_s);
    Form* drill = rig.loaded(FormNames::frmMain);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->windowType(), Qt::Window);
    EXPECT_EQ(drill->parentWidget(), nullptr) << "a window of the task bar has no owner";
}
