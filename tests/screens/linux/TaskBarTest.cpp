// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenRig.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Desktops on Linux leave tool windows out of their task bars.
TEST(TaskBar, windowsOffTheTaskBarAreToolWindowsOfTheirOwn)
{
    ScreenRig rig;
    Form* choice = rig.show(FormNames::frmChoose);
    EXPECT_EQ(choice->windowType(), Qt::Tool);
    EXPECT_EQ(choice->parentWidget(), nullptr);

    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    EXPECT_EQ(rig.loaded(FormNames::frmMain)->windowType(), Qt::Window);
}
