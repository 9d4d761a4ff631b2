// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screens with a real record in a folder of the test's own.
#include "ScreenRig.h"

#include "screens/Screens.h"
#include "store/Database.h"
#include "store/ProgressStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Drives the drill screens by form and button name against a SQLite record on disk, then compares
// what the store reads back, and which messages were shown, with what the player did. The fixture
// gives each test a fresh folder; openRecord() hands one store to the rig's recorder, services and
// current player, and the screens reach the record through those. The rig only borrows the store,
// so the two must be parted before the store goes. The last test needs no file and checks the
// wording of the notices alone.
class RecordedDrill : public testing::Test
{
protected:
    RecordedDrill()
    {
        std::random_device seed;
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("numbrio-screens-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~RecordedDrill() override
    {
        // Order matters: the recorder and the services must let go of the store before reset()
        // destroys it, because rig is declared before store and so outlives it. The store goes
        // before the folder, since some platforms refuse to delete a file that is still open.
        rig.recorder.use(noRecorder());
        rig.services.record = nullptr;
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // The record opens as the program opens it once the first window shows.
    void openRecord(StoreOptions options = {})
    {
        store = std::make_unique<ProgressStore>((folder / "progress.sqlite").string(), "Mia", rig.wallClock, options);
        rig.recorder.use(*store);
        rig.services.record = store.get();
        // at(0) throws on an empty list, so this relies on the store listing a player as soon as
        // it opens.
        rig.state.CurrentPlayer = store->players().at(0);
        // The choice form has to be loaded first, because tell() takes the window its message goes
        // over.
        rig.show(FormNames::frmChoose);
        rig.notice.tell(rig.loaded(FormNames::frmChoose), store->health());
    }

    // Leaves one question answered with one wrong try behind it, so it needs a showing question
    // whose answer isn't 0.
    void wrongThenRight()
    {
        rig.type(FormNames::frmMain, u"0"_s);
        rig.press(FormNames::frmMain, Qt::Key_Return);
        rig.answerRight(1);
    }

    std::filesystem::path folder;
    ScreenRig rig;
    std::unique_ptr<ProgressStore> store;
};

TEST_F(RecordedDrill, aWholeDrillIsRecordedAsTheResultsShowIt)
{
    openRecord();
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    wrongThenRight();
    // The clock moves only by hand, so the whole 61 seconds fall on the question showing now, the
    // second one.
    rig.clock.moment += 61s;
    // Without a count, answerRight() carries on to the end of the drill and returns how many it
    // answered. The 1 is the question from wrongThenRight(), whose wrong try adds to that row and
    // not a row of its own.
    const int asked = 1 + rig.answerRight();
    ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd));

    const PlayerId mia = rig.state.CurrentPlayer.id;
    const std::vector<DrillSummary> drills = store->drills(mia);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].start.operation, "multiply");
    EXPECT_EQ(drills[0].start.topNumber, 5);
    EXPECT_TRUE(drills[0].start.inOrder);
    EXPECT_TRUE(drills[0].closed);
    EXPECT_TRUE(drills[0].finished);
    EXPECT_EQ(drills[0].extraTries, 1);
    // The record keeps milliseconds, so the finer elapsed time is cut to the same unit before
    // comparing.
    EXPECT_EQ(drills[0].time, std::chrono::duration_cast<std::chrono::milliseconds>(rig.state.ElapsedTime));

    const std::vector<AnswerRow> answers = store->answers(mia);
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(asked));
    EXPECT_EQ(answers[0].attempt.wrongAnswers, 1);
    EXPECT_EQ(answers[1].attempt.time, 61s) << "the clock ran while the second question showed";
    EXPECT_EQ(rig.messages.texts(), std::vector<QString>{u"Try Again!"_s}) << "nothing about the record to tell";
}

TEST_F(RecordedDrill, aDrillLeftEarlyIsClosedAsLeftEarly_withTheQuestionItWasStuckOn)
{
    openRecord();
    rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
    rig.answerRight(3);
    // The first drill is left by its exit button and the second by closing the window, so both
    // ways out are covered.
    rig.click(FormNames::frmMain, u"btnExit"_s);
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight(1);
    ASSERT_EQ(rig.question(), u"2 X 2"_s);
    for (int wrong = 0; wrong < 3; ++wrong) {
        rig.type(FormNames::frmMain, u"5"_s);
        rig.press(FormNames::frmMain, Qt::Key_Return);
    }
    rig.loaded(FormNames::frmMain)->close();

    const PlayerId mia = rig.state.CurrentPlayer.id;
    const std::vector<DrillSummary> drills = store->drills(mia);
    ASSERT_EQ(drills.size(), 2u);
    for (const DrillSummary& drill : drills) {
        EXPECT_TRUE(drill.closed);
        EXPECT_FALSE(drill.finished);
    }
    const std::vector<AnswerRow> answers = store->answers(mia);
    // 3 + 1 + 1 = 5. The division showing when the first drill was left had no tries and gets no
    // row, while 2 X 2 had three wrong tries and does.
    ASSERT_EQ(answers.size(), 5u) << "three divisions, one product, and the product left unanswered";
    EXPECT_EQ(answers.back().fact, (Fact{2, "X", 2, 4}));
    EXPECT_EQ(answers.back().attempt.wrongAnswers, 3);
    EXPECT_FALSE(answeredRight(answers.back().attempt));
    EXPECT_EQ(drills[0].extraTries, 3) << "the newest drill's extra tries are its rows' wrong answers";

    const auto attempts = store->attempts(mia, "X");
    EXPECT_EQ(factStatuses(attempts, defaultFluencyThreshold).at(Fact{2, "X", 2, 4}), FactStatus::Missed)
        << "the grid and the review see the miss the results name";
}

TEST_F(RecordedDrill, severalPlayersAndARecordThatOpensAfterNext_whoIsPlayingIsAskedBeforeTheDrill)
{
    const std::string path = (folder / "progress.sqlite").string();
    // The temporary store is destroyed at the end of this statement, so the file is closed, with
    // both players in it, before it is opened again below.
    ASSERT_TRUE(ProgressStore(path, "Mia", rig.wallClock).addPlayer("Ada")) << "Ada sorts first";
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    ASSERT_TRUE(rig.loaded(FormNames::frmStartMultiply));

    // The record opens now, as the program opens it, over a choice screen already gone.
    store = std::make_unique<ProgressStore>(path, "Mia", rig.wallClock);
    rig.recorder.use(*store);
    rig.services.record = store.get();
    choosePlayerOnOpening(rig.services);
    rig.click(FormNames::frmStartMultiply, u"OptYoung"_s);
    rig.click(FormNames::frmStartMultiply, u"OptInOrder"_s);
    rig.click(FormNames::frmStartMultiply, u"btnStart"_s);
    // The start form is gone and no drill form has loaded, so btnStart led to the question instead
    // of a drill.
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmWhoIsPlaying}) << "asked before any drill";

    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer2"_s); // Ada, Mia
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight(2);
    rig.loaded(FormNames::frmMain)->close();
    const std::vector<Player> players = store->players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_TRUE(store->drills(players[0].id).empty()) << "nothing under the player nobody chose";
    EXPECT_EQ(store->drills(players[1].id).size(), 1u);
}

TEST_F(RecordedDrill, aRecordThatStopsMidDrillIsToldOnce_andTheDrillGoesOn)
{
    StoreOptions impatient;
    // A write that meets the lock gives up after 100 ms, which keeps the test short.
    impatient.busyTimeout = 100ms;
    openRecord(impatient);
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight(2);
    store->health(); // the store writes on a thread of its own: the two answers are written first
    {
        Database other((folder / "progress.sqlite").string(), Database::Mode::ReadWrite);
        // The second connection takes the whole file, so the store's write of the third answer
        // can't get through until the rollback.
        other.execute("BEGIN EXCLUSIVE");
        rig.answerRight(1);
        // This call has to come before the rollback; otherwise the write might start late, find
        // the file free and succeed.
        store->health(); // and has tried to write this one while the file is held
        other.execute("ROLLBACK");
    }
    EXPECT_TRUE(rig.messages.shown.empty()) << "not while the child is answering";
    rig.answerRight();
    ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd)) << "the drill went on to the end";
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].over, FormNames::frmTimeEnd);
    EXPECT_EQ(rig.messages.shown[0].message, RecordNotice::notRecordingMessage(store->health()));
    EXPECT_EQ(rig.messages.shown[0].message.title, u"Numbrio"_s);

    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight();
    EXPECT_EQ(rig.messages.shown.size(), 1u) << "told once a run";
    // Only the two answers from before the lock are there. Recording stays stopped for the rest of
    // the run, even though the file was free again for the remaining answers and the whole second
    // drill.
    EXPECT_EQ(store->answers(rig.state.CurrentPlayer.id).size(), 2u);
}

TEST_F(RecordedDrill, aDamagedFileIsToldOnceNamingTheFileKept)
{
    // The temporary stream closes at the end of the statement, so the bad bytes are on disk before
    // the store opens the file.
    std::ofstream(folder / "progress.sqlite") << "not a database";
    openRecord();
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].over, FormNames::frmChoose);
    EXPECT_TRUE(rig.messages.shown[0].message.text.contains(QString::fromStdString(store->health().keptAside)));
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight();
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(store->drills(rig.state.CurrentPlayer.id).size(), 1u) << "the fresh record keeps the drill";
}

TEST(RecordNoticeWords, eachFaultIsToldInItsOwnWordsOnceARun)
{
    RecordingMessageBoxes boxes;
    RecordNotice notice(boxes);
    const std::string file = "/home/ada/.local/share/Numbrio/progress.sqlite";
    const RecordHealth notNumbrio{true, RecordFault::NotNumbrio, file + ".not-numbrio-1", file};
    const RecordHealth busy{false, RecordFault::Busy, {}, file};
    // Two rounds of three calls make six, yet three messages are expected: the second round must
    // add nothing.
    for (int time = 0; time < 2; ++time) {
        notice.tell(nullptr, notNumbrio);
        notice.tell(nullptr, busy);
        notice.tellUnreadable(nullptr, file);
    }
    ASSERT_EQ(boxes.shown.size(), 3u);
    const std::vector<QString> texts = boxes.texts();
    EXPECT_TRUE(texts[0].contains(u"not a Numbrio record"_s) && texts[0].contains(u".not-numbrio-1"_s))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(u"Another program is holding"_s)) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].startsWith(u"Numbrio could not read"_s)) << texts[2].toStdString();
    const RecordHealth damaged{true, RecordFault::Damaged, file + ".damaged-1", file};
    const RecordHealth cannotWrite{false, RecordFault::CannotWrite, {}, file};
    // These messages are built directly, without tell(), to check that a damaged file and a failed
    // write don't borrow the words of the two faults told above.
    EXPECT_NE(RecordNotice::damagedMessage(damaged).text, texts[0]);
    EXPECT_NE(RecordNotice::notRecordingMessage(cannotWrite).text, texts[1]);
}
