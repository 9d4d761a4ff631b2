// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Schema.h"

#include "store/Database.h"

#include <array>
#include <string>
#include <vector>

namespace {

// A version 4 UUID from SQLite's own random source, evaluated afresh for each row.
#define RANDOM_UUID_SQL                                                                                                \
    "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' ||"         \
    " substr('89ab', 1 + (abs(random()) % 4), 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))"

// Explained column by column for parents and teachers in docs/progress.md; keep the two alike.
constexpr std::string_view version1 = R"sql(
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
)sql";

// Marks the file as Numbrio's (numbrioApplicationId), so that it is never taken for another
// program's file nor another program's file for it.
constexpr std::string_view version2 = "PRAGMA application_id = 1315074671;";

// Answers given with Help (the calculator) open, which never count as quick and clean; the
// index that reads a fact's attempts is made again to hold that column too, so that the read
// stays one pass over the index. And the tables an adult set for each player and operation: none
// set for an operation means all of them.
constexpr std::string_view version3 = R"sql(
ALTER TABLE answers ADD COLUMN helped INTEGER NOT NULL DEFAULT 0;
DROP INDEX answers_by_fact;
CREATE INDEX answers_by_fact ON answers (player_id, sign, a, b, answered_utc_ms, answer, wrong_answers, time_ms, helped);
CREATE TABLE player_tables (
    player_id    INTEGER NOT NULL REFERENCES players(id),
    operation    TEXT NOT NULL,
    table_number INTEGER NOT NULL,
    PRIMARY KEY (player_id, operation, table_number)
) WITHOUT ROWID;
)sql";

// Every computer, player, drill and answer known across the computers of a class. A record knows
// the computers it has been kept on (`ours`: their answers are this record's to share) and those it
// took answers from; a drill or answer made here has origin_id NULL and is known as (origin, id),
// one taken from another computer keeps the identity it had there as (origin, origin_id). The
// computer and every player get a random UUID; the answers kept so far are this computer's.
// `record_facts` holds what a record knows of itself by name (the machine and path it was last
// opened on, the class it belongs to). Sharing keeps, per player, the last drill and answer it
// published (and the drills published while still under way, to publish again once closed), the
// files it took in by their writer and number, and the class's children as the list last gave them.
constexpr std::string_view version4 = R"sql(
CREATE TABLE computers (
    id   INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL UNIQUE,
    ours INTEGER NOT NULL DEFAULT 0
);
INSERT INTO computers (id, uuid, ours) VALUES (1, )sql" RANDOM_UUID_SQL R"sql(, 1);
CREATE TABLE record_facts (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
) WITHOUT ROWID;
INSERT INTO record_facts (name, value) VALUES ('computer', '1');
ALTER TABLE players ADD COLUMN uuid TEXT;
UPDATE players SET uuid = )sql" RANDOM_UUID_SQL R"sql(;
CREATE UNIQUE INDEX players_by_uuid ON players (uuid);
ALTER TABLE drills ADD COLUMN origin INTEGER NOT NULL DEFAULT 1;
ALTER TABLE drills ADD COLUMN origin_id INTEGER;
CREATE UNIQUE INDEX drills_by_origin ON drills (origin, origin_id) WHERE origin_id IS NOT NULL;
ALTER TABLE answers ADD COLUMN origin INTEGER NOT NULL DEFAULT 1;
ALTER TABLE answers ADD COLUMN origin_id INTEGER;
CREATE UNIQUE INDEX answers_by_origin ON answers (origin, origin_id) WHERE origin_id IS NOT NULL;
CREATE TABLE published (
    player_id INTEGER PRIMARY KEY REFERENCES players(id),
    drill_id  INTEGER NOT NULL,
    answer_id INTEGER NOT NULL
);
CREATE TABLE published_open_drills (
    drill_id INTEGER PRIMARY KEY REFERENCES drills(id)
);
CREATE TABLE imported_files (
    writer TEXT NOT NULL,
    number INTEGER NOT NULL,
    PRIMARY KEY (writer, number)
) WITHOUT ROWID;
CREATE TABLE class_children (
    uuid                 TEXT PRIMARY KEY,
    name                 TEXT NOT NULL,
    fluency_threshold_ms INTEGER NOT NULL,
    show_clock           INTEGER NOT NULL,
    tables               TEXT NOT NULL
) WITHOUT ROWID;
)sql";

// Whether the times tables check gives each question its time limit, per player and as the class
// list last gave it: on unless an adult turned it off for a child who needs more time.
constexpr std::string_view version5 = R"sql(
ALTER TABLE players ADD COLUMN check_time_limit INTEGER NOT NULL DEFAULT 1;
ALTER TABLE class_children ADD COLUMN check_time_limit INTEGER NOT NULL DEFAULT 1;
)sql";

constexpr std::array steps{version1, version2, version3, version4, version5};

std::vector<std::string> schemaRows(Database& db)
{
    std::vector<std::string> rows;
    Statement select(db, "SELECT type || ' ' || name || ' ' || tbl_name || ' ' || coalesce(sql, '')"
                         " FROM sqlite_schema ORDER BY type, name");
    while (select.step())
        rows.push_back(select.text(0));
    return rows;
}

} // namespace

std::span<const std::string_view> schemaSteps()
{
    return steps;
}

int schemaVersion()
{
    return static_cast<int>(steps.size());
}

bool holdsTablesOfVersion(Database& db, int version)
{
    Database made(":memory:", Database::Mode::ReadWriteCreate);
    for (int step = 0; step < version && step < schemaVersion(); ++step)
        made.execute(steps[static_cast<std::size_t>(step)]);
    return schemaRows(db) == schemaRows(made);
}

const std::string_view randomUuidSql = RANDOM_UUID_SQL;
