// SPDX-License-Identifier: GPL-3.0-or-later
// Each fault on a real file in a folder of the test's own: SQLite itself does the failing.
// Portable: these run on Windows too.
#include "StoreFixture.h"

#include "store/Schema.h"

#include <functional>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Puts a junk, damaged, locked, full, foreign or newer file where the record belongs, opens a
// ProgressStore on it, and checks both the health it reports and the bytes left on disk. A file is
// prepared with recordSome, writeBytes or make, and the outcome is read back through the fixture's
// own connections, such as count and integrity. Asking for health() also waits for the store's
// writing thread, so a file is looked at only after the answers handed over have been dealt with.
// Where a kept-aside name carries the time, wallClock has to be set before the store opens.
class StoreFaults : public StoreTest
{
protected:
    // The store ends with this call, so the caller can measure, overwrite or reopen the file
    // without this one still writing to it. The id stays good for a later store on the same file.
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
    // Not a real log: only its bytes are compared later, to see that it moved along with the file
    // it lay beside.
    writeBytes(file() + "-wal", "log");
    wallClock.utcMs = 1'797'200'707'000; // 2026-12-13 22:25:07 UTC

    ProgressStore store(file(), "Mia", wallClock);

    // The suffix is the clock's time in UTC, which is why the clock is fixed before the store
    // opens: the name can then be foretold exactly.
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
    // At 4096 bytes a page, the third page is bytes 8192 to 12287. Four pages or more mean that
    // the overwriting below falls inside the file instead of lengthening it.
    ASSERT_GE(before.size(), 4u * 4096u);
    // The third page is the name index of the players' table: scribbled over, it reads as garbage.
    writeBytes(file(), std::string(4096, '\x5A'), 2 * 4096);
    // Read after the scribbling, because the copy kept aside must match the file as it was found,
    // damage included, and not the whole one from before.
    const std::string damaged = bytesOf(file());

    ProgressStore store(file(), "Mia", wallClock);
    EXPECT_EQ(store.health().fault, RecordFault::Damaged);
    EXPECT_TRUE(store.health().recording);
    EXPECT_EQ(bytesOf(store.health().keptAside), damaged);
    EXPECT_EQ(store.players().size(), 1u);
    EXPECT_TRUE(store.drills(store.players()[0].id).empty()) << "the fresh record starts empty";
    const std::string aside = store.health().keptAside;
    // A second kept copy under any other name would fail here; only the file and its two
    // companions may carry the prefix.
    for (const fs::path& kept : filesStartingWith("progress.sqlite.damaged-"))
        EXPECT_TRUE(kept == aside || kept == aside + "-wal" || kept == aside + "-shm") << kept;
}

TEST_F(StoreFaults, aFolderThatCannotBeMade_recordsNothingAndThrowsNothing)
{
    // A plain file in the place of a parent folder makes creating the folder fail whatever rights
    // the user running the test has.
    writeBytes(folder / "not-a-folder", "a file where the folder should be");
    const std::string path = (folder / "not-a-folder" / "progress.sqlite").string();

    ProgressStore store(path, "Mia", wallClock);
    EXPECT_FALSE(store.health().recording);
    EXPECT_EQ(store.health().fault, RecordFault::CannotWrite);
    // No player exists, so the id 1 stands for nobody. The calls only have to return without
    // throwing.
    recordDrill(store, 1, 3);
    EXPECT_TRUE(store.players().empty());
    EXPECT_FALSE(store.addPlayer("Leo"));
}

TEST_F(StoreFaults, aFullDisk_stopsRecordingAndKeepsEveryAnswerCommittedBefore)
{
    recordSome(5);
    // The size in pages as the first store left it. A file of 40960 bytes gives 10, so the limit
    // below would be 12 and the record could grow by two pages.
    const auto pages = static_cast<std::int64_t>(fs::file_size(file()) / 4096);
    int kept = 5;
    {
        StoreOptions tight;
        tight.maxPageCount = pages + 2;
        ProgressStore store(file(), "Mia", wallClock, tight);
        store.drillBegan({store.players()[0].id, 1, "add", 20, false, DrillKind::Tables});
        // Asking for health() on each round makes the loop stop at the first answer that fails.
        // The bound of 5000 ends the test if the limit is never met.
        for (int n = 1; n <= 5000 && store.health().recording; ++n) {
            store.answered(factOf(n), {0, 900ms, n});
            // Asked after the answer has been tried, so the one that hits the limit is not
            // counted. If the tenth new answer failed, kept would be 5 + 9 = 14.
            kept += store.health().recording ? 1 : 0;
        }
        EXPECT_FALSE(store.health().recording) << "the file never filled up";
        EXPECT_EQ(store.health().fault, RecordFault::CannotWrite);
        store.answered(factOf(1), {0, 900ms, 1}); // the drill goes on; nothing more is tried
        store.drillEnded(true, 10s, 0);
    }
    // Shows that some answers did fit under the limit; otherwise the exact count below would speak
    // only of the five from the first store.
    EXPECT_GT(kept, 5);
    EXPECT_EQ(count(file(), "answers"), kept);
    EXPECT_EQ(integrity(file()), "ok");
}

TEST_F(StoreFaults, aFileLockedPastTheWait_stopsRecording_andWhatWasThereStays)
{
    recordSome(4);
    StoreOptions impatient;
    // Bounds how long the store waits for the lock, and so how long the test stands still.
    impatient.busyTimeout = 200ms;
    ProgressStore store(file(), "Mia", wallClock, impatient);
    const PlayerId mia = store.players()[0].id;
    store.drillBegan({mia, 1, "add", 20, false, DrillKind::Tables});
    store.answered(factOf(1), {0, 900ms, 1});
    ASSERT_TRUE(store.health().recording) << "written before the file is locked";
    {
        Database other(file(), Database::Mode::ReadWrite);
        // Takes the write lock at once, where a plain BEGIN would wait for the first statement
        // that needs it.
        other.execute("BEGIN EXCLUSIVE");
        store.answered(factOf(2), {0, 900ms, 2});
        // This call waits until the store has given up on the second answer, so the lock must
        // still be held here.
        EXPECT_FALSE(store.health().recording);
        EXPECT_EQ(store.health().fault, RecordFault::Busy);
        other.execute("ROLLBACK");
    }
    store.answered(factOf(3), {0, 900ms, 3}); // stopped for the run, even once the lock is gone
    // Four from recordSome and the one written before the lock make 5; the second and third
    // answers are not among them.
    EXPECT_EQ(count(file(), "answers"), 5);
    EXPECT_EQ(store.answers(mia).size(), 5u) << "what was recorded can still be read";
}

TEST_F(StoreFaults, aFileLockedPastTheWaitAsItOpens_isBusy_notUnwritable)
{
    recordSome(2);
    Database other(file(), Database::Mode::ReadWrite);
    other.execute("BEGIN EXCLUSIVE");
    StoreOptions impatient;
    impatient.busyTimeout = 200ms;
    {
        // The store's whole life falls inside the lock: it is gone again before the ROLLBACK
        // below.
        ProgressStore store(file(), "Mia", wallClock, impatient);
        // The empty kept-aside path matters as much as the fault: a file that is merely busy must
        // not be moved as if it were damaged.
        EXPECT_EQ(store.health(), (RecordHealth{false, RecordFault::Busy, {}, file()}));
    }
    other.execute("ROLLBACK");
    EXPECT_EQ(count(file(), "answers"), 2);
}

namespace {

// A file as another program (or a later Numbrio) leaves it, made with SQLite's own hands.
struct MadeFile
{
    std::string what;
    std::string sql;
    bool keepLog = false; // closed without folding its log into the file, as after a crash
};

// The checkpoint setting has to be made before db goes out of scope, since the log is folded in as
// the connection closes. It makes a difference only to files in write-ahead mode.
void make(const std::string& path, const MadeFile& made)
{
    Database db(path, Database::Mode::ReadWriteCreate);
    db.setCheckpointOnClose(!made.keepLog);
    db.execute(made.sql);
}

// The version goes last, so the SQL passed in must end with a semicolon or be empty. With
// schemaVersion() at 3, the file would be marked 4.
std::string later(const std::string& sql)
{
    return sql + "PRAGMA user_version = " + std::to_string(schemaVersion() + 1) + ";";
}

std::string withoutLog(std::map<std::string, std::string> contents)
{
    // The shared index is memory kept in a file, rebuilt by whoever opens the log: not the record.
    std::erase_if(contents, [](const auto& entry) { return entry.first.ends_with("-shm"); });
    // As one text, names and bytes are compared together, so a file added, removed or altered
    // shows up alike.
    return testing::PrintToString(contents);
}

} // namespace

// A later Numbrio's file, however little of it this SQLite understands, is left exactly as it is,
// by the program and by a report alike.
TEST_F(StoreFaults, aFileOfANewerNumbrio_isNeverMovedChangedOrChecked)
{
    const std::string mark = "PRAGMA application_id = " + std::to_string(numbrioApplicationId) + ";";
    const std::string tables = "CREATE TABLE pupils (id INTEGER PRIMARY KEY, nickname TEXT);"
                               "INSERT INTO pupils (nickname) VALUES ('Mia');";
    // The view's text is put in place by hand, as a later SQLite would have written it.
    const std::string unreadableView = tables + "CREATE VIEW fluent AS SELECT nickname FROM pupils;" + mark +
                                       later("") +
                                       "PRAGMA writable_schema = ON;"
                                       "UPDATE sqlite_schema SET sql = 'CREATE VIEW fluent AS SELECT nickname FROM"
                                       " pupils QUALIFY LATER SYNTAX' WHERE name = 'fluent';";
    // The switch to write-ahead mode comes first, so that the tables, mark and version that follow
    // go into the log. With the log kept on closing, the main file alone does not show the later
    // version.
    const std::string inLogOnly = "PRAGMA journal_mode = WAL;" + later(tables + mark);
    const std::vector<MadeFile> files{
        {"a later schema this SQLite can read, not yet marked", later(tables), false},
        {"a view this SQLite cannot parse", unreadableView, false},
        {"its version still in the write-ahead log", inLogOnly, true},
    };
    for (const MadeFile& made : files) {
        // Each mode gets a folder made anew, so nothing the recording store did could hide or
        // cause a change in the read-only round.
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(made.what + (readOnly ? ", read only" : ", recording"));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            make(file(), made);
            const std::string before = withoutLog(folderContents());
            {
                StoreOptions options;
                options.readOnly = readOnly;
                ProgressStore store(file(), "Mia", wallClock, options);
                EXPECT_EQ(store.health(), (RecordHealth{false, RecordFault::Newer, {}, file()}));
                recordDrill(store, 1, 3);
                EXPECT_FALSE(store.addPlayer("Leo"));
                EXPECT_TRUE(store.players().empty());
            }
            // Compared once the store is gone, so that its closing is covered too: folding the log
            // into the file at that point would change both.
            EXPECT_EQ(withoutLog(folderContents()), before);
        }
    }
}

// Another program's SQLite file where the record should be is kept aside byte for byte, and a
// fresh record started beside it; a report only says what it is.
TEST_F(StoreFaults, anotherProgramsDatabase_isKeptAsideUnchanged_andAFreshRecordStarts)
{
    // Table names or a version number of 1 are not enough to make a file ours: two of these cases
    // use the name players with other columns, and one has all three table names with the version
    // as well.
    const std::vector<MadeFile> files{
        {"marked as another program's", "PRAGMA application_id = 305419896; CREATE TABLE visits (url TEXT);", false},
        {"a players table of its own",
         "CREATE TABLE players (id INTEGER PRIMARY KEY, nickname TEXT, score REAL);"
         "INSERT INTO players (nickname, score) VALUES ('Mia', 1.5);",
         false},
        {"version 1 with tables of another shape",
         "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT); CREATE TABLE drills (id INTEGER PRIMARY KEY);"
         "CREATE TABLE answers (id INTEGER PRIMARY KEY); PRAGMA user_version = 1;",
         false},
        {"in write-ahead mode", "PRAGMA journal_mode = WAL; CREATE TABLE players (id INTEGER PRIMARY KEY, pet TEXT);",
         false},
    };
    wallClock.utcMs = 1'797'200'707'000; // 2026-12-13 22:25:07 UTC
    for (const MadeFile& made : files) {
        SCOPED_TRACE(made.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        make(file(), made);
        // The shared index is not left out here, unlike in the test of newer files: the report may
        // not even leave a companion file behind.
        const std::map<std::string, std::string> before = folderContents();
        {
            // The report has to come first, because the recording store below moves the file away.
            StoreOptions reading;
            reading.readOnly = true;
            const ProgressStore report(file(), {}, wallClock, reading);
            EXPECT_EQ(report.health(), (RecordHealth{false, RecordFault::NotNumbrio, {}, file()}));
            EXPECT_TRUE(report.players().empty());
        }
        EXPECT_EQ(folderContents(), before) << "a report changes nothing";

        ProgressStore store(file(), "Mia", wallClock);
        const std::string aside = file() + ".not-numbrio-20261213T222507Z";
        EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::NotNumbrio, aside, file()}));
        EXPECT_EQ(bytesOf(aside), before.at("progress.sqlite"));
        ASSERT_EQ(store.players().size(), 1u);
        EXPECT_EQ(store.players()[0].name, "Mia");
        recordDrill(store, store.players()[0].id, 3);
        EXPECT_EQ(count(file(), "answers"), 3);
    }
}

TEST_F(StoreFaults, aLogWithNoFileBesideIt_isKeptAside_notTakenUpOrOverwritten)
{
    const std::string log = "the last answers of a record whose file has gone";
    writeBytes(file() + "-wal", log);
    wallClock.utcMs = 1'797'200'707'000; // 2026-12-13 22:25:07 UTC

    ProgressStore store(file(), "Mia", wallClock);

    // With no main file to keep, the kept-aside path names the log itself, ending in -wal.
    const std::string aside = file() + ".damaged-20261213T222507Z-wal";
    EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::Damaged, aside, file()}));
    EXPECT_EQ(bytesOf(aside), log);
    recordDrill(store, store.players()[0].id, 3);
    // Exactly the three new answers: nothing from the stray log has found its way into the fresh
    // record.
    EXPECT_EQ(count(file(), "answers"), 3);
}

// A report of a record whose pages went bad after it was written: every read says so, naming the
// file, instead of answering as if nothing had been recorded.
TEST_F(StoreFaults, everyReadOfADamagedPage_throwsNamingTheFile)
{
    // The id is remembered from here, since the players can no longer be read once the pages are
    // overwritten.
    const PlayerId mia = recordSome(40);
    const auto size = static_cast<std::streamoff>(fs::file_size(file()));
    ASSERT_GE(size, 4 * 4096);
    // The file keeps its length: with 40960 bytes, 36864 are written from offset 4096, ending
    // exactly at the old end.
    writeBytes(file(), std::string(static_cast<std::size_t>(size - 4096), '\x5A'), 4096); // all but the first page

    StoreOptions reading;
    reading.readOnly = true;
    const ProgressStore report(file(), {}, wallClock, reading);
    ASSERT_EQ(report.health().fault, RecordFault::None) << "the first page, all the opening reads, is whole";
    // Wrapped in functions so that each read runs inside the try block below, and the name tells
    // which one failed.
    const std::vector<std::pair<const char*, std::function<void()>>> reads{
        {"players", [&] { report.players(); }},
        {"drills", [&] { report.drills(mia); }},
        {"attempts", [&] { report.attempts(mia, "X"); }},
        {"answers", [&] { report.answers(mia); }},
        {"latest attempts", [&] { report.latestAttempts(mia, "X", attemptsForStatus); }},
    };
    for (const auto& [what, read] : reads) {
        try {
            read();
            // Does not end the test, so the remaining reads are still tried after one that stays
            // silent.
            ADD_FAILURE() << what << " read nothing and said nothing";
        } catch (const RecordReadError& error) {
            EXPECT_STRNE(error.what(), "") << what;
            EXPECT_EQ(report.health().file, file()) << what;
        }
    }
}
