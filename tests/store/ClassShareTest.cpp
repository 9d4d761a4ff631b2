// SPDX-License-Identifier: GPL-3.0-or-later
// Computers sharing a class through a folder: who joins, what each publishes and takes in, and
// the class list that the teacher's computer keeps.
#include "ClassShareFixture.h"

#include "store/ClassFolder.h"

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
