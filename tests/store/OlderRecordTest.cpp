// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include "store/ClassRoster.h"
#include "store/Schema.h"

using namespace std::chrono_literals;

namespace {

// A record of version 2 as the Numbrio before this one wrote it, in its words, not this one's steps:
// two players (one moved to the gentler threshold, one without the clock) and a drill of Mia's.
constexpr std::string_view versionTwoRecord = R"sql(
CREATE TABLE players (
    id                   INTEGER PRIMARY KEY,
    name                 TEXT NOT NULL UNIQUE,
    fluency_threshold_ms INTEGER NOT NULL DEFAULT 3000,
    show_clock           INTEGER NOT NULL DEFAULT 1,
    created_utc_ms       INTEGER NOT NULL
);
CREATE TABLE drills (
    id             INTEGER PRIMARY KEY,
    player_id      INTEGER NOT NULL REFERENCES players(id),
    started_utc_ms INTEGER NOT NULL,
    operation      TEXT NOT NULL,
    top_number     INTEGER NOT NULL,
    in_order       INTEGER NOT NULL,
    kind           TEXT NOT NULL,
    closed         INTEGER NOT NULL DEFAULT 0,
    finished       INTEGER NOT NULL DEFAULT 0,
    time_ms        INTEGER,
    extra_tries    INTEGER
);
CREATE INDEX drills_by_player ON drills (player_id, started_utc_ms);
CREATE TABLE answers (
    id              INTEGER PRIMARY KEY,
    drill_id        INTEGER NOT NULL REFERENCES drills(id),
    player_id       INTEGER NOT NULL REFERENCES players(id),
    a               INTEGER NOT NULL,
    sign            TEXT NOT NULL,
    b               INTEGER NOT NULL,
    answer          INTEGER NOT NULL,
    wrong_answers   INTEGER NOT NULL,
    time_ms         INTEGER NOT NULL,
    answered_utc_ms INTEGER NOT NULL
);
CREATE INDEX answers_by_fact ON answers (player_id, sign, a, b, answered_utc_ms, answer, wrong_answers, time_ms);
PRAGMA application_id = 1315074671;
PRAGMA user_version = 2;
INSERT INTO players (id, name, created_utc_ms) VALUES (1, 'Mia', 1000);
INSERT INTO players (id, name, fluency_threshold_ms, show_clock, created_utc_ms) VALUES (2, 'Leo', 6000, 0, 2000);
INSERT INTO drills VALUES (1, 1, 5000, 'multiply', 12, 1, 'tables', 1, 1, 9000, 2);
INSERT INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms, answered_utc_ms)
    VALUES (1, 1, 7, 'X', 8, 56, 2, 4321, 6000), (1, 1, 7, 'X', 9, 63, 0, 900, 7000), (1, 1, 7, 'X', 8, 56, 0, 1200, 8000);
)sql";

std::int64_t userVersionOf(const std::string& path)
{
    Database db(path, Database::Mode::ReadOnly);
    Statement version(db, "PRAGMA user_version");
    return version.step() ? version.integer(0) : -1;
}

} // namespace

class OlderRecord : public StoreTest
{
protected:
    OlderRecord()
    {
        Database old(file(), Database::Mode::ReadWriteCreate);
        old.execute(versionTwoRecord);
    }
};

// Whether the program brings the file up to date or a report only reads it as it stands, every
// row reads as it was written: answers given without help, players with all tables.
TEST_F(OlderRecord, versionTwo_readsAsItWasWritten_whetherBroughtUpToDateOrOnlyRead)
{
    const std::map<Fact, std::vector<Attempt>> attempts{
        {{7, "X", 8, 56}, {{2, 4321ms, 6000, false}, {0, 1200ms, 8000, false}}},
        {{7, "X", 9, 63}, {{0, 900ms, 7000, false}}},
    };
    const std::vector<AnswerRow> answers{
        {1, {7, "X", 8, 56}, {2, 4321ms, 6000, false}},
        {1, {7, "X", 9, 63}, {0, 900ms, 7000, false}},
        {1, {7, "X", 8, 56}, {0, 1200ms, 8000, false}},
    };
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read only" : "recording");
        StoreOptions options;
        options.readOnly = readOnly;
        const ProgressStore store(file(), "Someone Else", wallClock, options);
        EXPECT_EQ(store.health().fault, RecordFault::None);
        EXPECT_EQ(store.players(), (std::vector<Player>{{2, "Leo", 6s, false}, {1, "Mia", 3s, true}}));
        EXPECT_EQ(store.attempts(1, "X"), attempts);
        EXPECT_EQ(store.latestAttempts(1, "X", attemptsForStatus), attempts);
        EXPECT_EQ(store.answers(1), answers);
        EXPECT_EQ(store.drills(1).size(), 1u);
        EXPECT_EQ(userVersionOf(file()), readOnly ? 2 : schemaVersion());
    }
}

// Brought up to date, the file holds what a record made by this Numbrio holds, its index on facts
// included, and takes new answers, help and tables like one.
TEST_F(OlderRecord, versionTwo_broughtUpToDate_isLikeANewRecord_andKeepsWhatItHeld)
{
    {
        ProgressStore store(file(), "Someone Else", wallClock);
        ASSERT_TRUE(store.health().recording);
        store.drillBegan({1, 10'000, "multiply", 12, false, DrillKind::Tables});
        store.answered({7, "X", 8, 56}, {0, 700ms, 11'000, true});
        store.drillEnded(true, 1s, 0);
        Player leo = store.players()[0];
        leo.tables["multiply"] = {7};
        EXPECT_TRUE(store.saveSettings(leo));
    }
    {
        Database db(file(), Database::Mode::ReadOnly);
        EXPECT_TRUE(holdsTablesOfVersion(db, schemaVersion()));
        // The read of a fact's latest attempts stays one pass over the index, help and all.
        Statement column(db, "SELECT name FROM pragma_index_info('answers_by_fact') WHERE name = 'helped'");
        EXPECT_TRUE(column.step());
    }
    EXPECT_EQ(integrity(file()), "ok");
    ProgressStore store(file(), "Someone Else", wallClock);
    EXPECT_EQ(store.answers(1).size(), 4u);
    EXPECT_EQ(store.latestAttempts(1, "X", 1).at({7, "X", 8, 56}), (std::vector<Attempt>{{0, 700ms, 11'000, true}}));
    EXPECT_EQ(store.players()[0].tables, (decltype(Player::tables){{"multiply", {7}}}));
    EXPECT_EQ(store.players()[1].fluencyThreshold, 3s) << "a player already there keeps the threshold";
}

// Brought up to date, the record is this computer's: each row it held is this computer's own,
// each player has an identity of their own, and the record knows where it was opened.
TEST_F(OlderRecord, versionTwo_broughtUpToDate_makesEveryRowThisComputersOwn)
{
    StoreOptions options;
    options.machineName = "school-pc";
    {
        const ProgressStore store(file(), "Someone Else", wallClock, options);
    }
    Database db(file(), Database::Mode::ReadOnly);
    Statement rows(db, "SELECT (SELECT count(*) FROM drills WHERE origin = 1 AND origin_id IS NULL),"
                       " (SELECT count(*) FROM answers WHERE origin = 1 AND origin_id IS NULL),"
                       " (SELECT count(DISTINCT uuid) FROM players WHERE length(uuid) = 36),"
                       " (SELECT count(*) FROM computers WHERE id = 1 AND ours = 1),"
                       " (SELECT value FROM record_facts WHERE name = 'machine')");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), 1);
    EXPECT_EQ(rows.integer(1), 3);
    EXPECT_EQ(rows.integer(2), 2);
    EXPECT_EQ(rows.integer(3), 1);
    EXPECT_EQ(rows.text(4), "school-pc");
}

namespace {

// A record of version 4: made by the steps up to it (a released version's step never changes),
// with Mia a child of a class as its list last gave her, without the clock, and Leo.
class VersionFourRecord : public StoreTest
{
protected:
    VersionFourRecord()
    {
        Database old(file(), Database::Mode::ReadWriteCreate);
        for (std::size_t step = 0; step < 4; ++step)
            old.execute(schemaSteps()[step]);
        old.execute(R"sql(
PRAGMA user_version = 4;
INSERT INTO players (id, name, show_clock, created_utc_ms, uuid) VALUES (1, 'Mia', 0, 1000, 'uuid-mia');
INSERT INTO players (id, name, fluency_threshold_ms, created_utc_ms, uuid) VALUES (2, 'Leo', 6000, 2000, 'uuid-leo');
INSERT INTO record_facts (name, value) VALUES ('class_uuid', 'uuid-class');
INSERT INTO class_children (uuid, name, fluency_threshold_ms, show_clock, tables) VALUES ('uuid-mia', 'Mia', 3000, 0, 'multiply:7');
)sql");
    }
};

} // namespace

// Before the time limit could be turned off, every child's check was timed.
TEST_F(VersionFourRecord, readsEveryPlayerTimed_whetherBroughtUpToDateOrOnlyRead)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read only" : "recording");
        StoreOptions options;
        options.readOnly = readOnly;
        const ProgressStore store(file(), "Someone Else", wallClock, options);
        EXPECT_EQ(store.health().fault, RecordFault::None);
        EXPECT_EQ(store.players(), (std::vector<Player>{{2, "Leo", 6s, true}, {1, "Mia", 3s, false}}));
        EXPECT_EQ(userVersionOf(file()), readOnly ? 4 : schemaVersion());
    }
}

// Brought up to date, the file holds what a new record holds; each child's time limit is kept
// apart, and the class's list as the record took it has Mia timed until the list says otherwise.
TEST_F(VersionFourRecord, broughtUpToDate_isLikeANewRecord_andKeepsEachChildsTimeLimit)
{
    {
        ProgressStore store(file(), "Someone Else", wallClock);
        Player mia = store.players()[1];
        mia.checkTimeLimit = false;
        ASSERT_TRUE(store.saveSettings(mia));
    }
    {
        Database db(file(), Database::Mode::ReadOnly);
        EXPECT_TRUE(holdsTablesOfVersion(db, schemaVersion()));
        EXPECT_EQ(keptClassList(db).players,
                  (std::vector<ClassPlayer>{{"uuid-mia", "Mia", 3s, false, {{"multiply", {7}}}, true}}));
    }
    EXPECT_EQ(integrity(file()), "ok");
    const ProgressStore store(file(), "Someone Else", wallClock);
    EXPECT_TRUE(store.players()[0].checkTimeLimit) << "Leo";
    EXPECT_FALSE(store.players()[1].checkTimeLimit) << "Mia";
}
