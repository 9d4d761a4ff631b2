// SPDX-License-Identifier: GPL-3.0-or-later
// Each fault on a real file in a folder of the test's own: SQLite itself does the failing.
#include "StoreFixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class StoreFaults : public StoreTest
{
protected:
    // Files beside the record whose names begin with `prefix`.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    PlayerId recordSome(int answers)
    {
        ProgressStore store(file(), "Mia", wallClock);
        const PlayerId mia = store.players()[0].id;
        recordDrill(store, mia, answers);
        return mia;
    }
};

TEST_F(StoreFaults, aFileThatIsNoDatabase_isKeptAsideUnchanged_andAFreshRecordStarts)
{
    const std::string junk = "Dear diary, today we did the seven times table.\n";
    writeBytes(file(), junk);
    writeBytes(file() + "-wal", "log");
    wallClock.utcMs = 1'797'200'707'000; // 2026-12-13 22:25:07 UTC

    ProgressStore store(file(), "Mia", wallClock);

    const std::string aside = file() + ".damaged-20261213T222507Z";
    EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::Damaged, aside, file()}));
    EXPECT_EQ(bytesOf(aside), junk);
    EXPECT_EQ(bytesOf(aside + "-wal"), "log") << "its log goes with it";
    recordDrill(store, store.players()[0].id, 3);
    EXPECT_EQ(count(file(), "answers"), 3);
}

TEST_F(StoreFaults, aFileWhosePagesFailTheQuickCheck_isKeptAside)
{
    recordSome(20);
    const std::string before = bytesOf(file());
    ASSERT_GE(before.size(), 4u * 4096u);
    // The third page is the name index of the players' table: scribbled over, it reads as garbage.
    writeBytes(file(), std::string(4096, '\x5A'), 2 * 4096);
    const std::string damaged = bytesOf(file());

    ProgressStore store(file(), "Mia", wallClock);
    EXPECT_EQ(store.health().fault, RecordFault::Damaged);
    EXPECT_TRUE(store.health().recording);
    EXPECT_EQ(bytesOf(store.health().keptAside), damaged);
    EXPECT_EQ(store.players().size(), 1u);
    EXPECT_TRUE(store.drills(store.players()[0].id).empty()) << "the fresh record starts empty";
    const std::string aside = store.health().keptAside;
    for (const fs::path& kept : filesStartingWith("progress.sqlite.damaged-"))
        EXPECT_TRUE(kept == aside || kept == aside + "-wal" || kept == aside + "-shm") << kept;
}

TEST_F(StoreFaults, aFolderThatCannotBeMade_recordsNothingAndThrowsNothing)
{
    writeBytes(folder / "not-a-folder", "a file where the folder should be");
    const std::string path = (folder / "not-a-folder" / "progress.sqlite").string();

    ProgressStore store(path, "Mia", wallClock);
    EXPECT_FALSE(store.health().recording);
    EXPECT_EQ(store.health().fault, RecordFault::CannotWrite);
    recordDrill(store, 1, 3);
    EXPECT_TRUE(store.players().empty());
    EXPECT_FALSE(store.addPlayer("Leo"));
}

TEST_F(StoreFaults, aFullDisk_stopsRecordingAndKeepsEveryAnswerCommittedBefore)
{
    recordSome(5);
    const auto pages = static_cast<std::int64_t>(fs::file_size(file()) / 4096);
    int kept = 5;
    {
        StoreOptions tight;
        tight.maxPageCount = pages + 2;
        ProgressStore store(file(), "Mia", wallClock, tight);
        store.drillBegan({store.players()[0].id, 1, "add", 20, false, DrillKind::Tables});
        for (int n = 1; n <= 5000 && store.health().recording; ++n) {
            store.answered(factOf(n), {0, 900ms, n});
            kept += store.health().recording ? 1 : 0;
        }
        EXPECT_FALSE(store.health().recording) << "the file never filled up";
        EXPECT_EQ(store.health().fault, RecordFault::CannotWrite);
        store.answered(factOf(1), {0, 900ms, 1}); // the drill goes on; nothing more is tried
        store.drillEnded(true, 10s, 0);
    }
    EXPECT_GT(kept, 5);
    EXPECT_EQ(count(file(), "answers"), kept);
    EXPECT_EQ(integrity(file()), "ok");
}

TEST_F(StoreFaults, aFileLockedPastTheWait_stopsRecording_andWhatWasThereStays)
{
    recordSome(4);
    StoreOptions impatient;
    impatient.busyTimeout = 200ms;
    ProgressStore store(file(), "Mia", wallClock, impatient);
    const PlayerId mia = store.players()[0].id;
    store.drillBegan({mia, 1, "add", 20, false, DrillKind::Tables});
    store.answered(factOf(1), {0, 900ms, 1});
    {
        Database other(file(), Database::Mode::ReadWrite);
        other.execute("BEGIN EXCLUSIVE");
        store.answered(factOf(2), {0, 900ms, 2});
        EXPECT_FALSE(store.health().recording);
        EXPECT_EQ(store.health().fault, RecordFault::CannotWrite);
        other.execute("ROLLBACK");
    }
    store.answered(factOf(3), {0, 900ms, 3}); // stopped for the run, even once the lock is gone
    EXPECT_EQ(count(file(), "answers"), 5);
    EXPECT_EQ(store.answers(mia).size(), 5u) << "what was recorded can still be read";
}

TEST_F(StoreFaults, aFileOfANewerNumbrio_isNeverChanged)
{
    {
        Database newer(file(), Database::Mode::ReadWriteCreate);
        newer.execute("CREATE TABLE pupils (id INTEGER PRIMARY KEY, nickname TEXT);"
                      "INSERT INTO pupils (nickname) VALUES ('Mia');"
                      "PRAGMA user_version = 7;");
    }
    const std::string before = bytesOf(file());
    {
        ProgressStore store(file(), "Mia", wallClock);
        EXPECT_EQ(store.health(), (RecordHealth{false, RecordFault::Newer, {}, file()}));
        recordDrill(store, 1, 3);
        EXPECT_FALSE(store.addPlayer("Leo"));
        EXPECT_TRUE(store.players().empty());
    }
    EXPECT_EQ(bytesOf(file()), before);
    EXPECT_EQ(filesStartingWith("progress.sqlite").size(), 1u) << "no log or index made beside it";
}

namespace {

// Runs `child` in a process of its own; returns its id.
template <typename Child> pid_t forkRunning(Child child)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        child();
        ::_exit(0);
    }
    return pid;
}

bool exitedCleanly(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(StoreFaults, twoProgramsRecordingAtOnce_keepEveryAnswerOfBoth)
{
    // Both start on a record that does not exist yet, so they also race to make it.
    constexpr int answersEach = 300;
    std::vector<pid_t> children;
    for (const char* name : {"Mia", "Leo"}) {
        children.push_back(forkRunning([&] {
            FakeWallClock clock;
            ProgressStore store(file(), name, clock);
            recordDrill(store, store.players()[0].id, answersEach);
            if (!store.health().recording)
                ::_exit(1);
        }));
    }
    for (pid_t child : children)
        EXPECT_TRUE(exitedCleanly(child));

    EXPECT_EQ(count(file(), "players"), 1);
    EXPECT_EQ(count(file(), "drills"), 2);
    EXPECT_EQ(count(file(), "answers"), 2 * answersEach);
    EXPECT_EQ(integrity(file()), "ok");
}

TEST_F(StoreFaults, aKillInTheMiddleOfADrill_losesNoAnswerGivenBeforeIt)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = forkRunning([&] {
        ::close(pipe[0]);
        FakeWallClock clock;
        ProgressStore store(file(), "Mia", clock);
        store.drillBegan({store.players()[0].id, 1, "multiply", 12, true, DrillKind::Tables});
        for (int n = 1;; ++n) {
            store.answered(factOf(n), {0, 1000ms, n});
            const char told = 'a';
            if (::write(pipe[1], &told, 1) != 1)
                ::_exit(2);
        }
    });
    ::close(pipe[1]);
    int given = 0;
    char told = 0;
    while (given < 150 && ::read(pipe[0], &told, 1) == 1)
        ++given;
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(given, 150);

    ProgressStore store(file(), "Mia", wallClock);
    EXPECT_TRUE(store.health().recording);
    EXPECT_EQ(store.health().fault, RecordFault::None);
    const std::vector<DrillSummary> drills = store.drills(store.players()[0].id);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_FALSE(drills[0].closed) << "cut off, not ended";
    EXPECT_GE(store.answers(store.players()[0].id).size(), 150u);
    EXPECT_EQ(integrity(file()), "ok");
}
