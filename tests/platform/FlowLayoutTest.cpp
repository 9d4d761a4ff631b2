// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FlowLayout.h"

#include "WidgetsApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A group of settings that may grow, and a column of buttons of one size, in a flow.
struct SettingsAndButtons
{
    // Declared first because the two widgets are made as its children, and it deletes them when it
    // goes. It is never shown: the tests call setGeometry() on the flow themselves.
    QWidget owner;
    FlowLayout* flow = new FlowLayout(&owner);
    QWidget* settings = new QWidget(&owner);
    QWidget* buttons = new QWidget(&owner);

    SettingsAndButtons()
    {
        // Without margins the expected positions follow from the sizes alone.
        flow->setContentsMargins(0, 0, 0, 0);
        settings->setMinimumSize(100, 40);
        settings->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->setFixedSize(80, 60);
        flow->addWidget(settings);
        flow->addWidget(buttons);
    }
};

} // namespace

TEST(FlowLayout, anItemThatExpandsTakesTheRoomItsLineLeaves_theOthersKeepTheirSize)
{
    // Widgets need an application object. It is declared before `row`, so it is destroyed after
    // the widgets.
    const auto application = widgetsApplication();
    SettingsAndButtons row;
    row.flow->setGeometry(QRect(0, 0, 500, 200));
    EXPECT_EQ(row.settings->geometry().left(), 0);
    // The buttons' fixed 80 of the 500 pixels leave their left edge at 420.
    EXPECT_EQ(row.buttons->geometry(), QRect(420, 0, 80, 60)) << "the buttons keep to the right";
    // A range instead of an exact width, as the gap between the two items also comes out of the
    // 420 pixels left.
    EXPECT_GT(row.settings->width(), 300);
    EXPECT_LT(row.settings->geometry().right(), row.buttons->geometry().left());
    EXPECT_EQ(row.settings->height(), 60) << "as tall as its line";
}

TEST(FlowLayout, takesAnotherLineWhereTheWidthHoldsOneItem_andIsAsNarrowAsItsWidestItem)
{
    const auto application = widgetsApplication();
    SettingsAndButtons row;
    // The wider of the two minimum widths, 100 and 80, not their sum.
    EXPECT_EQ(row.flow->minimumSize().width(), 100);
    row.flow->setGeometry(QRect(0, 0, 150, 200));
    // The two need at least 180 pixels and there are 150, so each gets its own line. The settings
    // fill theirs and, with no taller neighbour, keep their height of 40.
    EXPECT_EQ(row.settings->geometry(), QRect(0, 0, 150, 40));
    EXPECT_EQ(row.buttons->geometry().left(), 0);
    EXPECT_GT(row.buttons->geometry().top(), row.settings->geometry().bottom());
    // QRect's bottom() is the last row inside, top plus height less one, hence the 1 added to get
    // a height.
    EXPECT_EQ(row.flow->heightForWidth(150), row.buttons->geometry().bottom() + 1);
    EXPECT_EQ(row.flow->heightForWidth(500), 60);
}
