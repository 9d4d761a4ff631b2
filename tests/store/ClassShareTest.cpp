// SPDX-License-Identifier: GPL-3.0-or-later
// Computers sharing a class through a folder: who joins, what each publishes and takes in, and
// the class list that the teacher's computer keeps.
#include "ClassShareFixture.h"

#include "store/ClassFolder.h"
#include "store/ClassListFiles.h"

#include "core/class/ClassStanding.h"

using namespace std::chrono_literals;

namespace fs = std::filesystem;

TEST_F(ClassShareTest, join_startsAClassInAnEmptyFolder_andJoinsTheClassFoundThere)
{
    Computer& first = computer(0);
    Computer& second = computer(1);
    EXPECT_EQ(first.share->membership(), std::nullopt);
    EXPECT_EQ(first.share->join((folder / "nowhere").string(), "3B"), JoinResult::Unreachable);
    EXPECT_EQ(first.share->membership(), std::nullopt);

    EXPECT_EQ(first.share->join(classPath(), "3B"), JoinResult::Started);
    EXPECT_EQ(second.share->join(classPath(), "ignored"), JoinResult::Joined);
    const auto one = first.share->membership();
    const auto two = second.share->membership();
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(one->teacher);
    EXPECT_FALSE(two->teacher);
    EXPECT_EQ(one->classUuid, two->classUuid);
    EXPECT_EQ(one->classUuid.size(), 36u);
    EXPECT_EQ(two->folder, classPath());
    EXPECT_EQ(two->lastSharedUtcMs, 0);

    // Another folder is another class: leave this one first. Leaving keeps the record's children.
    fs::create_directories(folder / "other");
    EXPECT_EQ(second.share->join((folder / "other").string(), "4A"), JoinResult::OtherClass);
    second.share->leave();
    EXPECT_EQ(second.share->membership(), std::nullopt);
    EXPECT_EQ(second.store->players().size(), 1u);
    EXPECT_EQ(second.share->join((folder / "other").string(), "4A"), JoinResult::Started);
    EXPECT_TRUE(fs::exists(folder / "other" / classfolder::foundingName));
}

TEST_F(ClassShareTest, aRecordThatCannotBeShared_saysSo)
{
    StoreTest::writeBytes(folder / "not-a-record.sqlite", "nothing of SQLite");
    ClassShare share((folder / "not-a-record.sqlite").string(), wallClock);
    EXPECT_EQ(share.join(classPath(), "3B"), JoinResult::NotRecording);
    EXPECT_FALSE(share.share().reached);
}

// The teacher's children reach every computer with their settings and tables, and each answer
// recorded anywhere reaches every other record exactly once, however often they share.
TEST_F(ClassShareTest, answersRecordedAnywhere_reachEveryRecordOnce)
{
    Computer& teacher = computer(0, "Mia");
    teacher.store->addPlayer("Leo");
    Player leo = teacher.store->players()[0];
    leo.fluencyThreshold = 5s;
    leo.showClock = false;
    leo.tables["multiply"] = {2, 7};
    ASSERT_TRUE(teacher.store->saveSettings(leo));
    ASSERT_EQ(teacher.share->join(classPath(), "3B"), JoinResult::Started);
    ASSERT_TRUE(teacher.share->share().reached);

    Computer& pupil = computer(1, "Zoe");
    ASSERT_EQ(pupil.share->join(classPath(), ""), JoinResult::Joined);
    const ShareOutcome joined = pupil.share->share();
    EXPECT_TRUE(joined.reached);
    EXPECT_EQ(joined.sharedAtUtcMs, wallClock.utcMs);
    const std::vector<Player> players = pupil.store->players();
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].name, "Leo");
    EXPECT_EQ(players[0].fluencyThreshold, 5s);
    EXPECT_FALSE(players[0].showClock);
    EXPECT_EQ(players[0].tables, leo.tables);
    EXPECT_EQ(pupil.share->classPlayers().size(), 2u) << "Zoe is this computer's own, not the class's";
    ASSERT_TRUE(pupil.share->classList());
    EXPECT_EQ(pupil.share->classList()->name, "3B");

    recordDrill(*pupil.store, pupil.player("Mia"), 5, 2'000'000);
    recordDrill(*pupil.store, pupil.player("Zoe"), 4, 2'500'000);
    recordDrill(*teacher.store, teacher.player("Leo"), 3, 3'000'000);
    const ShareOutcome pupilShares = pupil.share->share();
    EXPECT_EQ(pupilShares.published, 5) << "Zoe's answers stay on this computer";
    const ShareOutcome teacherShares = teacher.share->share();
    EXPECT_EQ(teacherShares.published, 3);
    EXPECT_EQ(teacherShares.imported, 5);
    EXPECT_EQ(pupil.share->share().imported, 3);

    for (int again = 0; again < 2; ++again) {
        for (Computer* each : {&teacher, &pupil}) {
            const ShareOutcome outcome = each->share->share();
            EXPECT_EQ(outcome.published + outcome.imported, 0);
        }
    }
    std::vector<std::string> pupilHas = answersOf(pupil.record);
    EXPECT_EQ(pupilHas.size(), 12u);
    const std::string zoe = pupil.share->classPlayers().count(pupil.player("Zoe")) ? "" : uuidOf(pupil, "Zoe");
    std::erase_if(pupilHas, [&zoe](const std::string& row) { return row.starts_with(zoe); });
    EXPECT_EQ(pupilHas, answersOf(teacher.record));
    EXPECT_EQ(pupilHas.size(), 8u);
    // Nothing new: no new file either.
    const auto files = std::distance(fs::directory_iterator(classFolder / pupil.share->computerUuid()), {});
    pupil.share->share();
    EXPECT_EQ(std::distance(fs::directory_iterator(classFolder / pupil.share->computerUuid()), {}), files);
}

// A class child whose name a child of this computer already has is not added, and is said at
// every share, until an adult says the two are one child: then that child's earlier answers are
// the class's too.
TEST_F(ClassShareTest, aNameAlreadyTaken_isReportedUntilJoined_thenItsAnswersArePublished)
{
    startClass({"Mia", "Leo"}, 0);
    Computer& home = computer(1, "mia");
    recordDrill(*home.store, home.player("mia"), 3, 500'000);
    ASSERT_EQ(home.share->join(classPath(), ""), JoinResult::Joined);
    for (int again = 0; again < 2; ++again) {
        const ShareOutcome outcome = home.share->share();
        EXPECT_EQ(outcome.nameClashes, std::vector<std::string>{"Mia"});
        EXPECT_EQ(outcome.published, 0);
    }
    EXPECT_EQ(home.store->players().size(), 2u);
    EXPECT_EQ(home.share->classPlayers(), (std::map<PlayerId, std::string>{{home.player("Leo"), uuidOf(home, "Leo")}}));

    const std::string mia = uuidOf(computer(0), "Mia");
    EXPECT_FALSE(home.share->joinPlayer(home.player("mia"), "not-of-the-class"));
    ASSERT_TRUE(home.share->joinPlayer(home.player("mia"), mia));
    EXPECT_EQ(home.player("Mia"), 1) << "the child here takes the class's name for them";
    const ShareOutcome joined = home.share->share();
    EXPECT_TRUE(joined.nameClashes.empty());
    EXPECT_EQ(joined.published, 3);
    EXPECT_EQ(computer(0).share->share().imported, 3);
    EXPECT_EQ(computer(0).store->answers(computer(0).player("Mia")).size(), 3u);
}

// Joined to a child the list had already made here, the child here takes over what was recorded
// for them, and the one made from the list goes.
TEST_F(ClassShareTest, joiningAChildMadeFromTheList_movesTheirAnswersToTheChildHere)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& pupil = computer(1);
    recordDrill(*pupil.store, pupil.player("Leo"), 2, 600'000);
    ASSERT_EQ(pupil.share->share().published, 2);
    const PlayerId zed = pupil.player("Zed1");
    recordDrill(*pupil.store, zed, 4, 700'000);

    ASSERT_TRUE(pupil.share->joinPlayer(zed, uuidOf(computer(0), "Leo")));
    EXPECT_EQ(pupil.player("Leo"), zed);
    EXPECT_EQ(pupil.store->players().size(), 2u);
    EXPECT_EQ(pupil.store->answers(zed).size(), 6u);
    EXPECT_EQ(pupil.share->share().published, 6);
    computer(0).share->share();
    EXPECT_EQ(answersOf(computer(0).record), answersOf(pupil.record));
    EXPECT_EQ(answersOf(computer(0).record).size(), 6u);
}

// What an adult changes on the teacher's computer reaches the others at their next share; a list
// is written only when something changed.
TEST_F(ClassShareTest, aChangeOnTheTeachersComputer_reachesTheOthers)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& teacher = computer(0);
    const std::int64_t version = teacher.share->classList()->version;
    teacher.share->share();
    EXPECT_EQ(teacher.share->classList()->version, version);

    ASSERT_TRUE(teacher.store->renamePlayer(teacher.player("Leo"), "Leon"));
    Player mia = teacher.store->players()[1];
    mia.fluencyThreshold = std::chrono::milliseconds(4500);
    mia.tables["divide"] = {3};
    mia.checkTimeLimit = false;
    ASSERT_TRUE(teacher.store->saveSettings(mia));
    ASSERT_TRUE(teacher.store->addPlayer("Ida"));
    teacher.share->share();
    EXPECT_GT(teacher.share->classList()->version, version);

    Computer& pupil = computer(1);
    pupil.share->share();
    ASSERT_TRUE(pupil.share->classList());
    EXPECT_EQ(pupil.share->classList(), teacher.share->classList());
    EXPECT_NE(pupil.player("Leon"), 0);
    EXPECT_NE(pupil.player("Ida"), 0);
    const auto players = pupil.store->players();
    const auto pupilMia = std::find_if(players.begin(), players.end(), [](const Player& p) { return p.name == "Mia"; });
    ASSERT_NE(pupilMia, players.end());
    EXPECT_EQ(pupilMia->fluencyThreshold, std::chrono::milliseconds(4500));
    EXPECT_EQ(pupilMia->tables, mia.tables);
    EXPECT_FALSE(pupilMia->checkTimeLimit);
    EXPECT_TRUE(std::all_of(players.begin(), players.end(),
                            [](const Player& p) { return p.name == "Mia" || p.checkTimeLimit; }));
}

// The time limit is a column that a list written before it lacks: such a list has every child
// timed, and the Numbrio before, which names the columns it reads, reads a list written now.
TEST_F(ClassShareTest, aListFileWithoutTheTimeLimit_hasEveryChildTimed_andAnOlderReaderReadsANewOne)
{
    ClassList list{"uuid-class", "3B", 7, {"uuid-teacher"}, {}};
    list.players.push_back({"uuid-mia", "Mia", std::chrono::milliseconds(3000), true, {}, false});
    list.players.push_back({"uuid-leo", "Leo", std::chrono::milliseconds(6000), false, {{"add", {4}}}, true});
    std::sort(list.players.begin(), list.players.end(),
              [](const ClassPlayer& a, const ClassPlayer& b) { return a.name < b.name; });
    const fs::path file = folder / "class-00000007.numbrio";
    ASSERT_TRUE(writeClassList(file, list, "uuid-teacher"));
    {
        Database db(file.string(), Database::Mode::ReadWrite);
        EXPECT_EQ(readClassList(db), list);
        Statement older(db, "SELECT uuid, name, fluency_threshold_ms, show_clock, tables FROM players ORDER BY name");
        ASSERT_TRUE(older.step());
        EXPECT_EQ(older.text(1), "Leo");
        Statement format(db, "PRAGMA user_version");
        ASSERT_TRUE(format.step());
        EXPECT_EQ(format.integer(0), 1) << "the format the Numbrio before reads";
        db.execute("ALTER TABLE players DROP COLUMN check_time_limit");
    }
    Database db(file.string(), Database::Mode::ReadOnly);
    ClassList timed = list;
    for (ClassPlayer& child : timed.players)
        child.checkTimeLimit = true;
    EXPECT_EQ(readClassList(db), timed);
}

// Only the computers a list names may change it: a list from any other is left out and said
// once. The teacher's computer can name another one, which may change the list from then on.
TEST_F(ClassShareTest, aListFromAComputerNotNamedTeacher_isSkippedOnce_andANamedOneMayChangeIt)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& teacher = computer(0);
    Computer& pupil = computer(1);
    ASSERT_TRUE(pupil.store->addPlayer("Eve"));
    ClassList forged = *pupil.share->classList();
    forged.version += 10;
    forged.players.push_back({uuidOf(pupil, "Eve"), "Eve", std::chrono::milliseconds(3000)});
    const fs::path forgedFile = classFolder / pupil.share->computerUuid() / "class-00000099.numbrio";
    ASSERT_TRUE(writeClassList(forgedFile, forged, pupil.share->computerUuid()));

    const ShareOutcome first = teacher.share->share();
    EXPECT_EQ(first.skipped, (std::vector<SkippedFile>{{forgedFile.string(), SkipReason::NotOurs}}));
    EXPECT_TRUE(teacher.share->share().skipped.empty());
    EXPECT_EQ(teacher.player("Eve"), 0);
    EXPECT_FALSE(pupil.share->addTeacher(teacher.share->computerUuid())) << "only a teacher names teachers";
    fs::remove(forgedFile);

    ASSERT_TRUE(teacher.share->addTeacher(pupil.share->computerUuid()));
    teacher.share->share();
    pupil.share->share();
    EXPECT_TRUE(pupil.share->membership()->teacher);
    EXPECT_EQ(teacher.share->share().nameClashes, std::vector<std::string>{});
    EXPECT_NE(teacher.player("Eve"), 0) << "the new teacher's children are the class's";
}

// A computer that leaves its class and joins another publishes everything to the new class: the
// new class has none of its answers yet.
TEST_F(ClassShareTest, anotherClassJoinedAfterLeaving_getsEveryAnswerAgain)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& pupil = computer(1);
    recordDrill(*pupil.store, pupil.player("Mia"), 2);
    ASSERT_EQ(pupil.share->share().published, 2);
    pupil.share->leave();
    fs::create_directories(folder / "other");
    ASSERT_EQ(pupil.share->join((folder / "other").string(), "4A"), JoinResult::Started);
    EXPECT_EQ(pupil.share->share().published, 2);
}

// Names that only look alike clash too, as they do when an adult adds a child.
TEST_F(ClassShareTest, aClassNameThatLooksLikeALocalOne_clashes)
{
    startClass({"Zo\u00EB", "Leo"}, 0);
    Computer& home = computer(1, "ZOE\u0308");
    ASSERT_EQ(home.share->join(classPath(), ""), JoinResult::Joined);
    EXPECT_EQ(home.share->share().nameClashes, std::vector<std::string>{"Zo\u00EB"});
    EXPECT_EQ(home.store->players().size(), 2u);
}

// A drill shared while still under way comes to the others again once it ended: they see it
// closed, with its results, and its answers once.
TEST_F(ClassShareTest, aDrillSharedWhileUnderWay_reachesTheOthersClosedOnceItEnds)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& pupil = computer(1);
    pupil.store->drillBegan({pupil.player("Mia"), 900'000, "multiply", 12, false, DrillKind::Tables});
    pupil.store->answered(factOf(1), {0, 1500ms, 901'000});
    pupil.store->health();
    EXPECT_EQ(pupil.share->share().published, 1);
    EXPECT_EQ(computer(0).share->share().imported, 1);
    ASSERT_EQ(computer(0).store->drills(computer(0).player("Mia")).size(), 1u);
    EXPECT_FALSE(computer(0).store->drills(computer(0).player("Mia"))[0].closed);

    pupil.store->answered(factOf(2), {1, 2500ms, 903'000});
    pupil.store->drillEnded(true, 4s, 1);
    pupil.store->health();
    EXPECT_EQ(pupil.share->share().published, 1);
    EXPECT_EQ(pupil.share->share().published, 0);
    EXPECT_EQ(computer(0).share->share().imported, 1);
    const std::vector<DrillSummary> seen = computer(0).store->drills(computer(0).player("Mia"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].closed);
    EXPECT_TRUE(seen[0].finished);
    EXPECT_EQ(seen[0].time, 4s);
    EXPECT_EQ(seen[0].extraTries, 1);
    EXPECT_EQ(answersOf(computer(0).record), answersOf(pupil.record));
}

// A check done on a pupil's computer is the teacher's to see: its kind and every answer travel,
// even when it was shared while under way and the teacher's own answers came in between.
TEST_F(ClassShareTest, aCheckDoneOnAnotherComputer_showsAsThatChildsLatestCheckInTheClass)
{
    startClass({"Mia", "Leo"}, 1);
    Computer& teacher = computer(0);
    Computer& pupil = computer(1);
    pupil.store->drillBegan({pupil.player("Mia"), 900'000, "multiply", 12, false, DrillKind::Check});
    for (const Attempt& attempt :
         {Attempt{0, 2000ms, 901'000}, Attempt{1, notAnsweredRight, 907'000}, Attempt{0, 3000ms, 913'000}})
        pupil.store->answered(factOf(1), attempt);
    pupil.store->health();
    pupil.share->share();
    teacher.share->share();
    recordDrill(*teacher.store, teacher.player("Leo"), 3, 920'000);
    for (const Attempt& attempt : {Attempt{0, notAnsweredRight, 919'000}, Attempt{0, 1500ms, 925'000}})
        pupil.store->answered(factOf(2), attempt);
    pupil.store->drillEnded(true, 30s, 0);
    pupil.store->health();
    pupil.share->share();
    teacher.share->share();

    const std::optional<ClassRoll> roll = teacher.store->classRoll();
    ASSERT_TRUE(roll);
    const ClassStanding standing =
        classStanding(*teacher.store, classChildren(teacher.store->players(), *roll), utcZone(), 1'000'000);
    ASSERT_EQ(standing.children.size(), 2u);
    const ChildStanding& leo = standing.children[0];
    const ChildStanding& mia = standing.children[1];
    ASSERT_EQ(mia.player.name, "Mia");
    ASSERT_TRUE(mia.latestCheck);
    EXPECT_EQ(mia.latestCheck->right, 3);
    EXPECT_EQ(mia.latestCheck->asked, 5);
    EXPECT_EQ(leo.latestCheck, std::nullopt) << "a drill of the tables is no check";
}
