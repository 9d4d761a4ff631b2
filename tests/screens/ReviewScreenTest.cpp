// SPDX-License-Identifier: GPL-3.0-or-later
// Today's review at start, from a record written by the store with answers from days before.
#include "ScreenRig.h"

#include "screens/Screens.h"
#include "store/ProgressStore.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

const std::int64_t startOfDecember = daysFromCivil(2026, 12, 1) * msPerDay;

Fact times(int a, int b)
{
    return {a, "X", b, a * b};
}

} // namespace

class TodaysReview : public testing::Test
{
protected:
    TodaysReview()
    {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("numbrio-review-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        rig.wallClock.utcMs = startOfDecember + 9 * 3'600'000;
        store = std::make_unique<ProgressStore>((folder / "progress.sqlite").string(), "Mia", rig.wallClock);
        mia = store->players().at(0);
    }
    ~TodaysReview() override
    {
        rig.recorder.use(noRecorder());
        rig.services.record = nullptr;
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // A drill of `player` on the day `day` of December, each fact answered after `wrong` wrong answers.
    void drill(const Player& player, int day, const std::vector<Fact>& facts, int wrong)
    {
        rig.wallClock.utcMs = startOfDecember + (day - 1) * msPerDay + 17 * 3'600'000;
        store->drillBegan({player.id, rig.wallClock.utcMs, "multiply", 10, false, DrillKind::Tables});
        for (const Fact& fact : facts)
            store->answered(fact, {wrong, 1500ms, rig.wallClock.utcMs});
        store->drillEnded(true, 60s, wrong * static_cast<int>(facts.size()));
    }

    // The program starts in the evening of the day `day` of December: the choice screen, then
    // the record opens.
    void startOn(int day)
    {
        rig.wallClock.utcMs = startOfDecember + (day - 1) * msPerDay + 20 * 3'600'000;
        rig.recorder.use(*store);
        rig.services.record = store.get();
        rig.state.CurrentPlayer = store->players().at(0);
        rig.show(FormNames::frmChoose);
        showStartScreen(rig.forms, rig.services);
    }

    QString welcome() const { return rig.find<QLabel>(FormNames::frmReview, u"lblWelcome"_s)->text(); }

    std::filesystem::path folder;
    ScreenRig rig;
    std::unique_ptr<ProgressStore> store;
    Player mia;
};

TEST_F(TodaysReview, withNothingDueTheProgramOpensAsBefore)
{
    startOn(1);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose}) << "an empty record";

    drill(mia, 1, {times(7, 8), times(6, 7)}, 1);
    drill(mia, 1, {times(2, 3), times(2, 4)}, 0);
    drill(mia, 1, {times(2, 3), times(2, 4)}, 0);
    rig.forms.unload(FormNames::frmChoose);
    rig.state.ReviewOfferedTo.clear(); // a new start, the day of the misses: not due before tomorrow
    startOn(1);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}

TEST_F(TodaysReview, greetsWithTheDueCountAndNotNowGoesToTheChoiceForTheRestOfTheRun)
{
    drill(mia, 2, {times(7, 8), times(6, 7), times(9, 3)}, 1);
    drill(mia, 2, {times(2, 3)}, 0); // once, quickly: slow, due in two days
    startOn(3);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    EXPECT_EQ(welcome(), u"Welcome back! 3 facts are waiting for you."_s);

    rig.press(FormNames::frmReview, Qt::Key_Escape);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_TRUE(rig.messages.shown.empty());

    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.click(FormNames::frmMain, u"btnExit"_s);
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    EXPECT_EQ(afterPlayerChosen(rig.services), FormNames::frmChoose) << "asked once a start";
}

TEST_F(TodaysReview, countsOneFactInTheSingular)
{
    drill(mia, 1, {times(7, 8)}, 2);
    startOn(9);
    EXPECT_EQ(welcome(), u"Welcome back! 1 fact is waiting for you."_s);
}

TEST_F(TodaysReview, reviewThemAsksTheDueFactsWithFluentOnesAndRecordsAReview)
{
    const std::vector<Fact> fluent{times(2, 2), times(2, 3), times(2, 4), times(2, 5), times(2, 6)};
    drill(mia, 1, fluent, 0);
    drill(mia, 2, fluent, 0);
    drill(mia, 4, {times(7, 8), times(6, 7)}, 1);
    drill(mia, 4, {{10, "+", 9, 19}}, 1); // addition has fewer due: it waits
    startOn(6);
    EXPECT_EQ(welcome(), u"Welcome back! 3 facts are waiting for you."_s);
    rig.press(FormNames::frmReview, Qt::Key_Return);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});

    std::vector<QString> asked;
    while (rig.loaded(FormNames::frmMain) && asked.size() < 20) {
        asked.push_back(rig.question());
        rig.answerRight(1);
    }
    ASSERT_EQ(asked.size(), 6u) << "two due, each with two fluent";
    const std::set<QString> distinct(asked.begin(), asked.end());
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_TRUE(distinct.count(u"7 X 8"_s) && distinct.count(u"6 X 7"_s));
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});

    const std::vector<DrillSummary> drills = store->drills(mia.id);
    EXPECT_EQ(drills.front().start.kind, DrillKind::Review);
    EXPECT_EQ(drills.front().start.operation, "multiply");
    EXPECT_TRUE(drills.front().finished);
    // Answered right at once today: slow now, back in two days; only the addition waits.
    const std::vector<OperationReview> after = reviewsToday(*store, mia, utcZone(), rig.wallClock.utcMs);
    EXPECT_EQ(dueCount(after), 1u);
    ASSERT_EQ(after.front().due.size(), 1u);
    EXPECT_EQ(after.front().due.front().fact, (Fact{10, "+", 9, 19}));
}

TEST_F(TodaysReview, aMissInTheReviewIsOfferedForPractice)
{
    drill(mia, 1, {times(7, 8)}, 1);
    startOn(3);
    rig.click(FormNames::frmReview, u"btnReview"_s);
    rig.type(FormNames::frmMain, u"54"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.answerRight();
    ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd));
    EXPECT_TRUE(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblMissed"_s)->text().contains(u"7 X 8 = 56"_s));
    rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
    rig.answerRight();
    EXPECT_EQ(store->drills(mia.id).front().start.kind, DrillKind::Practice);
}

TEST_F(TodaysReview, withSeveralPlayersItGreetsTheChosenPlayerAfterWhoIsPlaying)
{
    const Player zoe = *store->addPlayer("Zoe");
    drill(zoe, 1, {times(7, 8), times(6, 7)}, 1);
    startOn(5);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmWhoIsPlaying});
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer2"_s); // Mia, Zoe
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    EXPECT_EQ(welcome(), u"Welcome back! 2 facts are waiting for you."_s);
    rig.click(FormNames::frmReview, u"btnNotNow"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}

TEST_F(TodaysReview, aPlayerWithNothingDueIsNotGreetedAndNoOneIsLaterInTheRun)
{
    const Player zoe = *store->addPlayer("Zoe");
    drill(zoe, 1, {times(7, 8)}, 1);
    startOn(5);
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer1"_s); // Mia: nothing due
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    rig.forms.show(FormNames::frmWhoIsPlaying); // as after Start Over
    rig.forms.unload(FormNames::frmChoose);
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer2"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}
