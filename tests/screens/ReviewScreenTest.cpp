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

// Checks the review offered when the program starts, using a ProgressStore on a file in a
// temporary folder. drill() writes the drills of past days through the store's own calls, and
// startOn() moves the wall clock to an evening, connects the store to the rig and opens the
// program. The tests then read which form came up, what it asked and what was stored. What is due
// depends on whole days, so every time is counted from this midnight: day 3 begins at
// startOfDecember + 2 * msPerDay.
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
        // A random number in the name gives the test a folder of its own, so tests running side by
        // side do not share a database.
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("numbrio-review-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        // Nine in the morning of 1 December, set before the store is opened because the store is
        // given this clock.
        rig.wallClock.utcMs = startOfDecember + 9 * 3'600'000;
        store = std::make_unique<ProgressStore>((folder / "progress.sqlite").string(), "Mia", rig.wallClock);
        mia = store->players().at(0);
    }
    ~TodaysReview() override
    {
        // The order matters. The rig must let go of the store before it is destroyed, and the
        // store must be gone before its folder is removed, since an open database file cannot be
        // deleted on every platform.
        rig.recorder.use(noRecorder());
        rig.services.record = nullptr;
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // A drill of `player` on the day `day` of December, each fact answered after `wrong` wrong answers.
    void drill(const Player& player, int day, const std::vector<Fact>& facts, int wrong,
               const char* operation = "multiply")
    {
        // Five in the afternoon, three hours before startOn() opens the program, so a drill on the
        // day of the start already lies in the past.
        rig.wallClock.utcMs = startOfDecember + (day - 1) * msPerDay + 17 * 3'600'000;
        store->drillBegan({player.id, rig.wallClock.utcMs, operation, 10, false, DrillKind::Tables});
        // 1.5 seconds counts as quick, so `wrong` alone decides whether the answer is a quick,
        // clean one or a miss.
        for (const Fact& fact : facts)
            store->answered(fact, {wrong, 1500ms, rig.wallClock.utcMs});
        // Total of extra tries: two facts with one wrong answer each make 2.
        store->drillEnded(true, 60s, wrong * static_cast<int>(facts.size()));
    }

    // The program starts in the evening of the day `day` of December: the choice screen, then
    // the record opens.
    void startOn(int day)
    {
        rig.wallClock.utcMs = startOfDecember + (day - 1) * msPerDay + 20 * 3'600'000;
        // From here on the rig's own drills are written to the store as well, so a review changes
        // what is due at a later start.
        rig.recorder.use(*store);
        rig.services.record = store.get();
        rig.state.CurrentPlayer = store->players().at(0);
        // Empty unless the test has filled `tables` before the call.
        rig.state.CurrentPlayer.tables = tables;
        rig.show(FormNames::frmChoose);
        showStartScreen(rig.forms, rig.services);
    }

    QString welcome() const { return rig.find<QLabel>(FormNames::frmReview, u"lblWelcome"_s)->text(); }

    // Answers the drill screen's questions right until it goes; returns the questions asked and
    // what the drill screen said was left at each.
    std::pair<std::vector<QString>, std::vector<QString>> reviewToTheEnd()
    {
        std::vector<QString> asked;
        std::vector<QString> left;
        // The limit is twice the largest review these tests expect, so a review that does not end
        // fails a comparison instead of hanging.
        while (rig.loaded(FormNames::frmMain) && asked.size() < 20) {
            asked.push_back(rig.question());
            auto* label = rig.find<QLabel>(FormNames::frmMain, u"lblLeft"_s);
            // An empty text stands for a label that is missing or hidden.
            left.push_back(label && label->isVisible() ? label->text() : QString());
            rig.answerRight(1);
        }
        return {asked, left};
    }

    std::filesystem::path folder;
    ScreenRig rig;
    std::unique_ptr<ProgressStore> store;
    Player mia;
    decltype(Player::tables) tables; // set for the player who starts
};

TEST_F(TodaysReview, withNothingDueTheProgramOpensAsBefore)
{
    startOn(1);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose}) << "an empty record";

    // Misses of 1 December are due on the 2nd, so a start on the same evening must not offer them.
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
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 3 facts."_s);

    // Escape does the same as Not Now, and without asking anything.
    rig.press(FormNames::frmReview, Qt::Key_Escape);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_TRUE(rig.messages.shown.empty());

    // Plays through a drill and back to the choice. ReviewOfferedTo is not cleared on the way, so
    // the three facts are still due but are not offered again.
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.click(FormNames::frmMain, u"btnExit"_s);
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    EXPECT_EQ(afterPlayerChosen(rig.services), FormNames::frmChoose) << "asked once a start";
}

TEST_F(TodaysReview, countsOneFactInTheSingular)
{
    drill(mia, 1, {times(7, 8)}, 2);
    // Eight days after the drill: a fact stays due until it is answered, and two wrong answers
    // still make one fact.
    startOn(9);
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 1 fact."_s);
}

TEST_F(TodaysReview, reviewThemAsksJustTheDueFactsTakingTurnsAndRecordsAReview)
{
    const std::vector<Fact> fluent{times(2, 2), times(2, 3), times(2, 4), times(2, 5), times(2, 6)};
    drill(mia, 1, fluent, 0);
    drill(mia, 2, fluent, 0); // fluent, resting until the 6th
    // Missed on the 4th and so due on the 5th, one day before the fluent facts end their rest.
    drill(mia, 4, {times(7, 8), times(6, 7)}, 1);
    drill(mia, 4, {{10, "+", 9, 19}}, 1, "add");
    startOn(5);
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 3 facts."_s);
    rig.press(FormNames::frmReview, Qt::Key_Return);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});

    const auto [asked, left] = reviewToTheEnd();
    // The operations take turns, which puts the addition between the two multiplications. 6 X 7
    // comes before 7 X 8 although it was drilled after it, so facts equally overdue do not keep
    // the order of drilling.
    EXPECT_EQ(asked, (std::vector<QString>{u"6 X 7"_s, u"10 + 9"_s, u"7 X 8"_s})) << "no fluent facts mixed in";
    EXPECT_EQ(left, (std::vector<QString>{u"3 left"_s, u"2 left"_s, u"1 left"_s}));
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblGrowth"_s)->text(),
              u"Review done! 6 \u00d7 7, 10 + 9 and 7 \u00d7 8 came back quick and clean."_s);

    const std::vector<DrillSummary> drills = store->drills(mia.id);
    // The newest drill comes first in the list.
    EXPECT_EQ(drills.front().start.kind, DrillKind::Review);
    // A review of mixed operations is stored under one of them, here "multiply", even though it
    // also asked an addition.
    EXPECT_EQ(drills.front().start.operation, "multiply");
    EXPECT_TRUE(drills.front().finished);
}

TEST_F(TodaysReview, aReviewLeftEarlyIsNotPraisedAsDone)
{
    drill(mia, 1, {times(7, 8), times(6, 7)}, 1);
    startOn(3);
    rig.click(FormNames::frmReview, u"btnReview"_s);
    // One of two facts, so the review is still open when btnExit is pressed.
    rig.answerRight(1);
    rig.click(FormNames::frmMain, u"btnExit"_s);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblGrowth"_s), nullptr);
    EXPECT_FALSE(store->drills(mia.id).front().finished);
}

TEST_F(TodaysReview, fluentFactsComeBackAfterTheirRest)
{
    const std::vector<Fact> fluent{times(2, 2), times(2, 3), times(2, 4)};
    drill(mia, 1, fluent, 0);
    drill(mia, 2, fluent, 0); // two quick, clean answers: four days' rest
    // The second drill was on the 2nd, so four days' rest ends on the 6th: nothing is due on the
    // 5th, and all three facts are a day later.
    startOn(5);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    rig.forms.unload(FormNames::frmChoose);
    rig.state.ReviewOfferedTo.clear(); // the next start
    startOn(6);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 3 facts."_s);
}

// Ten at most, the longest overdue first whatever their operation, taking turns as they are
// asked, and only facts of the tables set for the child.
TEST_F(TodaysReview, aReviewIsTenLongestOverdueFactsOfThePlayersTablesAndNotOfferedAgainOnceDone)
{
    std::vector<Fact> sevens;
    // Eight facts, 7 X 2 to 7 X 9, all from the 1st and therefore the longest overdue.
    for (int b = 2; b <= 9; ++b)
        sevens.push_back(times(7, b));
    drill(mia, 1, sevens, 1);
    drill(mia, 1, {times(3, 4), times(6, 8)}, 1); // not in the 7 table
    drill(mia, 2, {{12, "-", 5, 7}, {13, "-", 6, 7}, {9, "-", 2, 7}, {14, "-", 7, 7}}, 1, "subtract");
    // Limits multiplication only. That drops 3 X 4 and 6 X 8 and leaves 8 + 4 = 12 facts due; the
    // review takes the eight sevens and two of the four subtractions.
    tables["multiply"] = {7};
    startOn(4);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 10 facts."_s);
    rig.click(FormNames::frmReview, u"btnReview"_s);

    const auto [asked, left] = reviewToTheEnd();
    // Turns are taken while both operations have facts left. After 12 - 5 only sevens remain, so
    // they follow one another.
    EXPECT_EQ(asked, (std::vector<QString>{u"7 X 2"_s, u"9 - 2"_s, u"7 X 3"_s, u"12 - 5"_s, u"7 X 4"_s, u"7 X 5"_s,
                                           u"7 X 6"_s, u"7 X 7"_s, u"7 X 8"_s, u"7 X 9"_s}));
    EXPECT_EQ(left.front(), u"10 left"_s);
    EXPECT_EQ(left.back(), u"1 left"_s);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});

    // Two subtractions are still due, but a review finished today is done for the day.
    rig.forms.show(FormNames::frmChoose);
    rig.forms.unload(FormNames::frmTimeEnd);
    rig.forms.unload(FormNames::frmChoose);
    rig.state.ReviewOfferedTo.clear();
    startOn(4);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    rig.forms.unload(FormNames::frmChoose);
    rig.state.ReviewOfferedTo.clear();
    startOn(5);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    // The 12 - 10 = 2 subtractions left out yesterday. The ten facts just answered are resting and
    // do not count.
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 2 facts."_s);
}

TEST_F(TodaysReview, aMissInTheReviewIsOfferedForPractice)
{
    drill(mia, 1, {times(7, 8)}, 1);
    startOn(3);
    rig.click(FormNames::frmReview, u"btnReview"_s);
    // 7 X 8 is 56, so this is a miss, and the next call answers the same question right.
    rig.type(FormNames::frmMain, u"54"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.answerRight();
    ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd));
    EXPECT_TRUE(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblMissed"_s)->text().contains(u"7 X 8 = 56"_s));
    rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
    rig.answerRight();
    // The practice round is stored as a drill of its own, newer than the review and not a part of
    // it.
    EXPECT_EQ(store->drills(mia.id).front().start.kind, DrillKind::Practice);
}

TEST_F(TodaysReview, withSeveralPlayersItGreetsTheChosenPlayerAfterWhoIsPlaying)
{
    const Player zoe = *store->addPlayer("Zoe");
    // Only Zoe has facts due, while startOn() sets Mia as the current player. A greeting with 2
    // facts shows that the choice of player decides whose review is offered.
    drill(zoe, 1, {times(7, 8), times(6, 7)}, 1);
    startOn(5);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmWhoIsPlaying});
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer2"_s); // Mia, Zoe
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmReview});
    EXPECT_EQ(welcome(), u"Welcome back! Today's review: 2 facts."_s);
    rig.click(FormNames::frmReview, u"btnNotNow"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}

TEST_F(TodaysReview, eachPlayerChosenIsOfferedTheirOwnReviewOnceARun)
{
    const Player zoe = *store->addPlayer("Zoe");
    drill(zoe, 1, {times(7, 8)}, 1);
    startOn(5);
    // Mia's visit must not use up Zoe's offer, which is checked next.
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer1"_s); // Mia: nothing due
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    // Zoe is chosen twice in the same run: the review comes up the first time and the choice
    // screen the second, although her fact is still due.
    for (const bool offered : {true, false}) {
        rig.forms.show(FormNames::frmWhoIsPlaying); // as after Start Over
        // Removes the screen left by the last choice: frmChoose from Mia on the first pass, Zoe's
        // frmReview on the second.
        rig.forms.unload(rig.loaded(FormNames::frmReview) ? FormNames::frmReview : FormNames::frmChoose);
        rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer2"_s);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{offered ? FormNames::frmReview : FormNames::frmChoose});
    }
}
