#include "ScreenRig.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

struct WholeLoop
{
    const char* operation;
    const char* level;
    const char* order;
    int questions;
    const char* exitTitle;
};

void PrintTo(const WholeLoop& c, std::ostream* out)
{
    *out << c.operation << " " << c.level << " " << c.order;
}

class Results : public testing::TestWithParam<WholeLoop>
{
};

TEST_P(Results, followAWholeDrillAndExitAsksUnderTheRightTitle)
{
    const WholeLoop& c = GetParam();
    ScreenRig rig;
    rig.clock.moment = Moment{} + 5h;
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));
    rig.clock.moment += 61s;
    EXPECT_EQ(rig.answerRight(), c.questions);

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    const QString expected = u"It took you 1 minute and 1 second\nand 0 extra tries\nto complete your Numbrio."_s;
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text(), expected);
    EXPECT_EQ(rig.loaded(FormNames::frmTimeEnd)->focusWidget()->objectName(), u"BtnStartOver"_s);

    rig.click(FormNames::frmTimeEnd, u"btnExit"_s); // answered No
    const Message question{u"Do you want to exit now?"_s, QString::fromLatin1(c.exitTitle), MessageButtons::YesNo,
                           MessageIcon::Exclamation};
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].message, question);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, Results,
                         testing::Values(WholeLoop{"optAdd", "OptYoung", "OptInOrder", 90, "Multiplication Table"},
                                         WholeLoop{"optSubtract", "OptYoung", "", 90, "Multiplication Table"},
                                         WholeLoop{"optMultiply", "OptYoung", "OptAllRandom", 20,
                                                   "Multiplication Table"},
                                         WholeLoop{"optDivide", "OptYoung", "", 20, "Division Table"}));

class ResultsScreen : public testing::Test
{
protected:
    ScreenRig rig;
    void SetUp() override
    {
        rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
        rig.answerRight();
        ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd));
    }
};

TEST_F(ResultsScreen, messageStandsOnTheCentreLineEvenWhenResized)
{
    Form* results = rig.loaded(FormNames::frmTimeEnd);
    auto* message = rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s);
    EXPECT_LE(std::abs(message->geometry().center().x() - results->width() / 2), 1);
    EXPECT_GE(message->width(), message->sizeHint().width());
    results->resize(results->width() + 200, results->height());
    EXPECT_LE(std::abs(message->geometry().center().x() - results->width() / 2), 1);
}

TEST_F(ResultsScreen, exitConfirmedShowsTheSplashWhichEndsTheProgramSixSecondsLater)
{
    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmSplash});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmSplash, u"lblProductName"_s)->text(), u"Numbrio"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmSplash, u"lblVersion"_s)->text(), u"Version 3.0.0"_s);

    auto* farewell = rig.loaded(FormNames::frmSplash)->findChild<QTimer*>(u"tmrClose"_s);
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->interval(), 6000);
    EXPECT_TRUE(farewell->isActive());
    EXPECT_EQ(rig.ends, 0);
    farewell->setInterval(0); // six seconds, compressed
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.ends == 1; }, 2000));
}

TEST_F(ResultsScreen, startOverBeginsAgainWithAFreshCount)
{
    rig.state.ExtraTries = 4;
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.state.Operation, "");

    rig.clock.moment += 10min;
    rig.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptAllRandom"_s);
    EXPECT_EQ(rig.state.ExtraTries, 0);
    rig.type(FormNames::frmMain, u"0"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.clock.moment += 2min + 2s;
    rig.answerRight();
    EXPECT_EQ(rig.state.ResultText,
              "It took you 2 minutes and 2 seconds\r\nand 1 extra try\r\nto complete your Numbrio.");
}

TEST_F(ResultsScreen, closeBoxEndsTheProgramWithoutTheSplash)
{
    rig.loaded(FormNames::frmTimeEnd)->close();
    EXPECT_TRUE(rig.loadedForms().empty());
    EXPECT_EQ(rig.ends, 1);
}
