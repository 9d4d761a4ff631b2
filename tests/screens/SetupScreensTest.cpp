// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {
const QString NumbersToUse = u"You need to choose the numbers to use."_s;
const QString SelectAnOrder = u"You need to select an order."_s;
} // namespace

class SetupScreens : public testing::Test
{
protected:
    ScreenRig rig;

    void arriveAt(const char* operationOption)
    {
        rig.show(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, QString::fromLatin1(operationOption));
        rig.click(FormNames::frmChoose, u"btnNext"_s);
    }
};

struct StartCase
{
    const char* level;
    const char* order;
    std::vector<QString> messages;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << (*c.level ? c.level : "no level") << ", " << (*c.order ? c.order : "no order");
}

class IncompleteStart : public testing::TestWithParam<StartCase>
{
};

TEST_P(IncompleteStart, saysWhatIsMissingAndStays)
{
    ScreenRig rig;
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    for (const char* option : {GetParam().level, GetParam().order}) {
        if (*option)
            rig.click(FormNames::frmStartMultiply, QString::fromLatin1(option));
    }
    rig.click(FormNames::frmStartMultiply, u"btnStart"_s);

    EXPECT_EQ(rig.messages.texts(), GetParam().messages);
    for (const auto& shown : rig.messages.shown) {
        EXPECT_EQ(shown.message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.message.title, u"Numbrio"_s);
    }
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmStartMultiply});
}

INSTANTIATE_TEST_SUITE_P(MultiplyAndAdd, IncompleteStart,
                         testing::Values(StartCase{"", "", {NumbersToUse, SelectAnOrder}},
                                         StartCase{"", "OptInOrder", {NumbersToUse}},
                                         StartCase{"OptOld", "", {SelectAnOrder}}));

struct DrillChoice
{
    const char* operation;
    const char* level;
    const char* order;
    int topNumber;
    const char* orderMode;
};

void PrintTo(const DrillChoice& c, std::ostream* out)
{
    *out << c.operation << " " << c.level << " " << c.order;
}

class AcceptedStart : public testing::TestWithParam<DrillChoice>
{
};

TEST_P(AcceptedStart, setsTheRangeOrderAndTimeThenOpensTheDrill)
{
    const DrillChoice& c = GetParam();
    ScreenRig rig;
    rig.clock.moment = Moment{} + 1234s;
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    EXPECT_EQ(rig.state.TopNumber, c.topNumber);
    EXPECT_EQ(rig.state.OrderMode, c.orderMode);
    EXPECT_EQ(rig.state.StartTime, rig.clock.moment);
    EXPECT_TRUE(rig.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(EachScreen, AcceptedStart,
                         testing::Values(DrillChoice{"optAdd", "OptYoung", "OptInOrder", 10, "InOrder"},
                                         DrillChoice{"optAdd", "OptOld", "OptAllRandom", 20, "RandomSmall"},
                                         DrillChoice{"optMultiply", "OptYoung", "OptAllRandom", 5, "RandomSmall"},
                                         DrillChoice{"optMultiply", "OptOld", "OptInOrder", 12, "InOrder"},
                                         DrillChoice{"optSubtract", "OptOld", "", 20, ""},
                                         DrillChoice{"optDivide", "OptOld", "", 12, ""}));

TEST_F(SetupScreens, divideOpensWithTheYoungLevelOnSoStartBeginsAtOnce)
{
    for (const auto& [option, topNumber] : {std::pair{"optSubtract", 10}, std::pair{"optDivide", 5}}) {
        ScreenRig rig;
        rig.show(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, QString::fromLatin1(option));
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        ASSERT_TRUE(rig.find<QRadioButton>(FormNames::FrmStartDivide, u"OptYoung"_s)->isChecked());
        EXPECT_EQ(rig.loaded(FormNames::FrmStartDivide)->focusWidget()->objectName(), u"OptYoung"_s);
        rig.press(FormNames::FrmStartDivide, Qt::Key_Return); // no default button: Enter does nothing
        EXPECT_TRUE(rig.loaded(FormNames::FrmStartDivide));
        rig.click(FormNames::FrmStartDivide, u"btnStart"_s);
        EXPECT_EQ(rig.state.TopNumber, topNumber);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    }
}

TEST_F(SetupScreens, backForgetsTheChoiceAndTheOtherScreenStartsWithNoExtraTries)
{
    arriveAt("optMultiply");
    rig.state.ExtraTries = 7;
    rig.click(FormNames::frmStartMultiply, u"btnBack"_s);

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.state.Operation, "");
    EXPECT_EQ(rig.state.BackFlag, "") << "the choice screen's Load clears it";
    for (const char* option : {"optAdd", "optSubtract", "optMultiply", "optDivide"})
        EXPECT_FALSE(rig.find<QRadioButton>(FormNames::frmChoose, QString::fromLatin1(option))->isChecked());

    rig.click(FormNames::frmChoose, u"optDivide"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::FrmStartDivide});
    EXPECT_EQ(rig.state.ExtraTries, 0);
}
