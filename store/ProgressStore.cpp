// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProgressStore.h"

#include "store/Database.h"
#include "store/FileHeader.h"
#include "store/RecordFacts.h"
#include "store/Schema.h"
#include "store/WriteQueue.h"

#include "core/drill/ChosenTables.h"
#include "core/record/PlayerName.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 throughout; on Windows a plain std::string would be read in the ANSI code page.
fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// 20261213T224507Z: sortable, and without the colons Windows does not allow in a file name.
std::string utcStamp(std::int64_t utcMs)
{
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(utcMs)};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

int pragmaNumber(Database& db, const std::string& name)
{
    Statement pragma(db, "PRAGMA " + name);
    return pragma.step() ? static_cast<int>(pragma.integer(0)) : 0;
}

int userVersion(Database& db)
{
    return pragmaNumber(db, "user_version");
}

bool quickCheckPasses(Database& db)
{
    Statement check(db, "PRAGMA quick_check");
    return check.step() && check.text(0) == "ok" && !check.step();
}

// Numbrio's own file, not another program's: marked as ours, or (written before the mark)
// holding exactly the tables of its version.
bool isOurs(Database& db, int version)
{
    return static_cast<std::uint32_t>(pragmaNumber(db, "application_id")) == numbrioApplicationId ||
           holdsTablesOfVersion(db, version);
}

// A later Numbrio's file: its version is above ours, and it is marked as ours or (an early
// later version) not marked at all. Decided from the header alone, since this SQLite may not
// parse the schema such a file holds.
bool isNewer(const FileHeader& header)
{
    return header.sqlite && header.userVersion > static_cast<std::uint32_t>(schemaVersion()) &&
           (header.applicationId == numbrioApplicationId || header.applicationId == 0);
}

bool isForeign(const FileHeader& header)
{
    return header.sqlite && header.applicationId != 0 && header.applicationId != numbrioApplicationId;
}

enum class Verdict { Ours, Newer, Damaged, NotNumbrio };

// What an opened file is, read without changing it. The version comes first: a later Numbrio's
// schema may fail the check, and its file must not be taken for a damaged one. (The header said
// so already unless the later version is still in the write-ahead log.)
Verdict examine(Database& db)
{
    try {
        // Another Numbrio may be making the record at this moment: every answer from one moment.
        const Snapshot moment(db);
        const int version = userVersion(db);
        if (version > schemaVersion())
            return Verdict::Newer;
        if (!quickCheckPasses(db))
            return Verdict::Damaged;
        return isOurs(db, version) ? Verdict::Ours : Verdict::NotNumbrio;
    } catch (const DatabaseError& error) {
        if (!error.isDamage())
            throw;
        return Verdict::Damaged;
    }
}

// A change of journal takes the file for a moment, and SQLite does not wait for another program
// that is reading it (a second Numbrio making the same record, say): it is tried again for as
// long as a write would wait.
void executeWaiting(Database& db, const std::string& sql, std::chrono::milliseconds patience)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (true) {
        try {
            db.execute(sql);
            return;
        } catch (const DatabaseError& error) {
            if (!error.isBusy() || std::chrono::steady_clock::now() >= until)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

RecordFault faultOf(const DatabaseError& error)
{
    return error.isBusy() ? RecordFault::Busy : RecordFault::CannotWrite;
}

// The columns of selectPlayers.
Player playerFrom(const Statement& row)
{
    Player player{row.integer(0), row.text(1), std::chrono::milliseconds(row.integer(2)), row.integer(3) != 0};
    player.checkTimeLimit = row.integer(4) != 0;
    return player;
}

// The columns wrong_answers, time_ms, answered_utc_ms, helped from `first` on.
Attempt attemptFrom(const Statement& row, int first)
{
    return {static_cast<int>(row.integer(first)), std::chrono::milliseconds(row.integer(first + 1)),
            row.integer(first + 2), row.integer(first + 3) != 0};
}

// The players' tables, added to `players`.
void readTables(Database& db, std::vector<Player>& players)
{
    Statement select(db, "SELECT player_id, operation, table_number FROM player_tables");
    while (select.step()) {
        const auto player = std::find_if(players.begin(), players.end(),
                                         [id = select.integer(0)](const Player& found) { return found.id == id; });
        if (player != players.end())
            player->tables[select.text(1)].insert(static_cast<int>(select.integer(2)));
    }
}

// Replaces the player's tables with `tables`.
void writeTables(Database& db, const Player& player)
{
    Statement remove(db, "DELETE FROM player_tables WHERE player_id = ?1");
    remove.bind(1, player.id).run();
    Statement insert(db, "INSERT INTO player_tables (player_id, operation, table_number) VALUES (?1, ?2, ?3)");
    for (const auto& [operation, tables] : player.tables) {
        for (const int table : tables) {
            insert.reset();
            insert.bind(1, player.id).bind(2, operation).bind(3, table).run();
        }
    }
}

std::int64_t newPlayerThresholdMs()
{
    return static_cast<std::int64_t>(newPlayerFluencyThreshold.count());
}

// The id a new row of `table` takes: above every row it holds and every row it ever held that was
// removed (kept in record_facts as '<table>_above'), since the class knows a row by its id.
std::string nextIdOf(const std::string& table)
{
    return "(SELECT max(coalesce((SELECT max(id) FROM " + table +
           "), 0), coalesce((SELECT CAST(value AS INTEGER) FROM record_facts WHERE name = '" + table +
           "_above'), 0)) + 1)";
}

// Before rows of `table` are removed: ids up to its highest now are never given again.
void keepIdsAbove(Database& db, const std::string& table)
{
    db.execute("INSERT OR REPLACE INTO record_facts (name, value) SELECT name, highest FROM (SELECT '" + table +
               "_above' AS name, max(id) AS highest FROM " + table +
               ") WHERE highest > coalesce((SELECT CAST(value AS INTEGER) FROM record_facts WHERE name = '" + table +
               "_above'), 0)");
}

// The players' columns that playerFrom reads; a file older than checkTimeLimitVersion has every
// player timed.
std::string selectPlayers(int version)
{
    return std::string("SELECT id, name, fluency_threshold_ms, show_clock, ") +
           (version >= checkTimeLimitVersion ? "check_time_limit" : "1") + " FROM players";
}

} // namespace

std::string recordPathIn(const std::string& folder)
{
    const std::u8string path = (pathOf(folder) / "progress.sqlite").u8string();
    return std::string(path.begin(), path.end());
}

ProgressStore::ProgressStore(const std::string& path, const std::string& firstPlayer, const WallClock& wallClock,
                             StoreOptions options)
    : m_path(path)
    , m_wallClock(wallClock)
    , m_options(options)
    , m_queue(std::make_unique<WriteQueue>())
{
    m_health.file = path;
    if (m_options.readOnly)
        openForReading();
    else
        open(firstPlayer);
}

ProgressStore::~ProgressStore() = default;

void ProgressStore::open(const std::string& firstPlayer)
{
    try {
        std::error_code ignored; // a folder that cannot be made shows as a file that cannot be opened
        fs::create_directories(pathOf(m_path).parent_path(), ignored);
        keepStrayLogAside();
        m_db = openChecked(false);
        if (!m_db && !m_health.keptAside.empty())
            m_db = openChecked(true);
        if (m_db)
            prepare(firstPlayer);
    } catch (const DatabaseError& error) {
        m_insertAnswer.reset();
        m_db.reset();
        stopRecording(error.isDamage() ? RecordFault::Damaged : faultOf(error));
    } catch (const fs::filesystem_error&) {
        m_db.reset();
        stopRecording(RecordFault::CannotWrite);
    }
}

void ProgressStore::openForReading()
{
    m_health.recording = false;
    try {
        const FileHeader header = readFileHeader(pathOf(m_path));
        if (!header.exists) {
            m_health.fault = RecordFault::Missing;
            return;
        }
        if (isNewer(header) || isForeign(header)) {
            m_health.fault = isNewer(header) ? RecordFault::Newer : RecordFault::NotNumbrio;
            return;
        }
        // SQLite makes a log and a shared index beside a write-ahead file even to read it. With
        // neither there, no program has the file open and the file holds the whole record: it is
        // read as it stands, and nothing is left behind. (A Numbrio that starts meanwhile writes
        // to its own log; the file itself changes only when a drill has ended.)
        std::error_code none;
        const bool alone = !fs::exists(pathOf(m_path + "-wal"), none) && !fs::exists(pathOf(m_path + "-shm"), none);
        auto db = std::make_unique<Database>(m_path, header.writeAheadLog && alone ? Database::Mode::ReadOnlyUnchanging
                                                                                   : Database::Mode::ReadOnly);
        db->setCheckpointOnClose(false);
        db->setBusyTimeout(static_cast<int>(m_options.busyTimeout.count()));
        {
            const Snapshot moment(*db);
            const int version = userVersion(*db);
            if (version > schemaVersion())
                m_health.fault = RecordFault::Newer;
            else if (version == 0 && holdsTablesOfVersion(*db, 0))
                m_health.fault = RecordFault::Missing; // a file with nothing in it yet
            else if (!isOurs(*db, version))
                m_health.fault = RecordFault::NotNumbrio;
            m_version = version;
        }
        if (m_health.fault == RecordFault::None)
            m_db = std::move(db);
    } catch (const DatabaseError& error) {
        // Nothing is written here: whatever else stops the reading, the file could not be read.
        m_health.fault = error.isBusy() ? RecordFault::Busy : RecordFault::Damaged;
    }
}

std::unique_ptr<Database> ProgressStore::openChecked(bool fresh)
{
    const FileHeader header = readFileHeader(pathOf(m_path));
    if (isNewer(header)) {
        stopRecording(RecordFault::Newer);
        return nullptr;
    }
    Verdict verdict = isForeign(header) ? Verdict::NotNumbrio : Verdict::Ours;
    auto db = verdict == Verdict::Ours ? std::make_unique<Database>(m_path, Database::Mode::ReadWriteCreate) : nullptr;
    if (db) {
        // Until the file is known to be ours to write, closing it must not change it.
        db->setCheckpointOnClose(false);
        db->setBusyTimeout(static_cast<int>(m_options.busyTimeout.count()));
        verdict = examine(*db);
    }
    if (verdict == Verdict::Ours) {
        db->setCheckpointOnClose(true);
        return db;
    }
    if (verdict == Verdict::Newer) {
        stopRecording(RecordFault::Newer);
        return nullptr;
    }
    if (fresh)
        throw DatabaseError(SQLITE_NOTADB, "a fresh record cannot be read either");
    db.reset(); // never move a file we hold open
    moveAside(verdict == Verdict::NotNumbrio ? RecordFault::NotNumbrio : RecordFault::Damaged);
    return nullptr;
}

// A log with no file beside it may hold a record's last answers (its file deleted or moved
// without it). SQLite would take it up into a new record, or overwrite it: it is kept aside.
void ProgressStore::keepStrayLogAside()
{
    std::error_code none;
    if (!fs::exists(pathOf(m_path), none) && fs::exists(pathOf(m_path + "-wal"), none))
        moveAside(RecordFault::Damaged);
}

void ProgressStore::moveAside(RecordFault why)
{
    const std::string stamp = utcStamp(m_wallClock.nowUtcMs());
    const std::string kind = why == RecordFault::NotNumbrio ? ".not-numbrio-" : ".damaged-";
    std::string aside = m_path + kind + stamp;
    const auto taken = [](const std::string& name) {
        std::error_code none;
        return fs::exists(pathOf(name), none) || fs::exists(pathOf(name + "-wal"), none);
    };
    for (int n = 2; taken(aside); ++n)
        aside = m_path + kind + stamp + "-" + std::to_string(n);
    // The log and the shared index go with the file, under the names SQLite looks for beside it.
    // The adult is shown the file, or the log where there was no file.
    m_health.keptAside.clear();
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        std::error_code none; // most files have none of them
        if (!fs::exists(pathOf(m_path + companion), none))
            continue;
        fs::rename(pathOf(m_path + companion), pathOf(aside + companion));
        if (m_health.keptAside.empty())
            m_health.keptAside = aside + companion;
    }
    m_health.fault = why;
}

void ProgressStore::prepare(const std::string& firstPlayer)
{
    Database& db = *m_db;
    // Every answer is synced to the disk as it is committed (FULL), so a power cut loses none
    // that was written; the writes are made on the queue's thread, so Enter never waits for it.
    if (m_options.journal == Journal::WriteAheadLog) {
        // WAL: a commit appends to the log, so a crash at any moment leaves every earlier
        // answer whole, and a report can read while a drill writes.
        executeWaiting(db, "PRAGMA journal_mode = WAL", m_options.busyTimeout);
    } else {
        // A network file system shares no log: the rollback journal instead.
        executeWaiting(db, "PRAGMA journal_mode = DELETE", m_options.busyTimeout);
    }
    db.execute("PRAGMA synchronous = FULL");
    if (m_options.maxPageCount > 0)
        db.execute("PRAGMA max_page_count = " + std::to_string(m_options.maxPageCount));
    bool newer = false;
    {
        // Another Numbrio may be opening the same file: the version is read under the write lock.
        Transaction migration(db);
        const int version = userVersion(db);
        newer = version > schemaVersion();
        if (!newer) {
            for (int step = version; step < schemaVersion(); ++step)
                db.execute(schemaSteps()[static_cast<std::size_t>(step)]);
            if (version != schemaVersion())
                db.execute("PRAGMA user_version = " + std::to_string(schemaVersion()));
            addFirstPlayer(db, firstPlayer);
            m_computer = knowThisComputer(db);
            migration.commit();
            m_version = schemaVersion();
        }
    }
    if (newer) {
        stopRecording(RecordFault::Newer);
        m_db.reset();
        return;
    }
    m_insertAnswer = std::make_unique<Statement>(
        db, "INSERT INTO answers (id, drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms, answered_utc_ms,"
            " helped, origin) VALUES (" +
                nextIdOf("answers") + ", ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
}

std::int64_t ProgressStore::knowThisComputer(Database& db)
{
    const std::optional<std::string> machine = recordFact(db, "machine");
    const std::optional<std::string> path = recordFact(db, "path");
    if (machine && path && (*machine != m_options.machineName || *path != m_path)) {
        // The rows already here keep their computer: both copies name an old answer alike, so
        // neither copy's class takes it twice. What is recorded from now on is this copy's own.
        Statement insert(db, "INSERT INTO computers (uuid, ours) VALUES (" + std::string(randomUuidSql) + ", 1)");
        insert.run();
        setRecordFact(db, "computer", std::to_string(db.lastInsertId()));
        forgetRecordFact(db, "published_number");
    }
    if (machine != m_options.machineName)
        setRecordFact(db, "machine", m_options.machineName);
    if (path != m_path)
        setRecordFact(db, "path", m_path);
    return recordNumber(db, "computer", 1);
}

void ProgressStore::addFirstPlayer(Database& db, const std::string& name)
{
    Statement count(db, "SELECT count(*) FROM players");
    if (count.step() && count.integer(0) > 0)
        return;
    Statement insert(db, "INSERT INTO players (name, created_utc_ms, fluency_threshold_ms, uuid) VALUES (?1, ?2, ?3, " +
                             std::string(randomUuidSql) + ")");
    const std::optional<PlayerName> kept = keptName(name);
    insert.bind(1, kept ? kept->text : std::string("Player"))
        .bind(2, m_wallClock.nowUtcMs())
        .bind(3, newPlayerThresholdMs())
        .run();
}

void ProgressStore::stopRecording(RecordFault fault)
{
    m_health.recording = false;
    // A damaged file kept aside is what the parent most needs to hear of; keep that told.
    if (m_health.fault == RecordFault::None)
        m_health.fault = fault;
    m_drill = 0;
}

template <typename Write> bool ProgressStore::write(Write&& write)
{
    if (!m_health.recording || !m_db)
        return false;
    try {
        Transaction transaction(*m_db);
        if (!write(*m_db))
            return false;
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        // Full disk, a folder made read-only, a lock held past the wait, a file gone bad:
        // whatever was committed before stays; nothing more is tried this run.
        stopRecording(faultOf(error));
        return false;
    }
}

// With no file open (health says why) there is nothing to read; a read that fails says so.
template <typename Read> auto ProgressStore::read(Read&& read) const
{
    using Found = decltype(read(*m_db));
    m_queue->flush(); // an answer just given is read too
    if (!m_db)
        return Found{};
    try {
        return read(*m_db);
    } catch (const DatabaseError& error) {
        throw RecordReadError(error.what()); // the file is named by health()
    }
}

// The drill's three calls are written on the queue's thread, in order; the drill does not wait.
void ProgressStore::drillBegan(const DrillStart& start)
{
    m_queue->post([this, start] {
        m_drill = 0;
        write([&](Database& db) {
            Statement insert(db, "INSERT INTO drills (id, player_id, started_utc_ms, operation, top_number, in_order,"
                                 " kind, origin) SELECT " +
                                     nextIdOf("drills") + ", id, ?2, ?3, ?4, ?5, ?6, ?7 FROM players WHERE id = ?1");
            insert.bind(1, start.player)
                .bind(2, start.startedUtcMs)
                .bind(3, start.operation)
                .bind(4, start.topNumber)
                .bind(5, start.inOrder)
                .bind(6, drillKindToken(start.kind))
                .bind(7, m_computer)
                .run();
            if (db.changes() == 0)
                return false; // no such player: a drill that began before the record was open
            m_drill = db.lastInsertId();
            m_drillPlayer = start.player;
            return true;
        });
    });
}

void ProgressStore::answered(const Fact& fact, const Attempt& attempt)
{
    m_queue->post([this, fact, attempt] {
        if (m_drill == 0)
            return;
        write([&](Database&) {
            Statement& insert = *m_insertAnswer;
            insert.reset();
            insert.bind(1, m_drill)
                .bind(2, m_drillPlayer)
                .bind(3, fact.a)
                .bind(4, fact.sign)
                .bind(5, fact.b)
                .bind(6, fact.answer)
                .bind(7, attempt.wrongAnswers)
                .bind(8, static_cast<std::int64_t>(attempt.time.count()))
                .bind(9, attempt.answeredAtUtcMs)
                .bind(10, attempt.helped)
                .bind(11, m_computer)
                .run();
            return true;
        });
    });
}

void ProgressStore::drillEnded(bool finished, std::chrono::milliseconds time, int extraTries)
{
    m_queue->post([this, finished, time, extraTries] {
        if (m_drill == 0)
            return;
        write([&](Database& db) {
            Statement update(
                db, "UPDATE drills SET closed = 1, finished = ?2, time_ms = ?3, extra_tries = ?4 WHERE id = ?1");
            update.bind(1, m_drill)
                .bind(2, finished)
                .bind(3, static_cast<std::int64_t>(time.count()))
                .bind(4, extraTries)
                .run();
            return true;
        });
        m_drill = 0;
        // The log is folded into the file while the results show, so the file alone (a copy
        // taken while Numbrio runs) holds every ended drill. Another program reading the file
        // may hold the fold back; it then happens at a later drill's end.
        if (m_health.recording && m_db && m_options.journal == Journal::WriteAheadLog) {
            try {
                m_db->execute("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const DatabaseError&) {
            }
        }
    });
}

RecordHealth ProgressStore::health() const
{
    m_queue->flush();
    return m_health;
}

std::vector<Player> ProgressStore::players() const
{
    return read([this](Database& db) {
        std::vector<Player> found;
        Statement select(db, selectPlayers(m_version) + " ORDER BY name, id");
        while (select.step())
            found.push_back(playerFrom(select));
        if (m_version >= helpAndTablesVersion)
            readTables(db, found);
        return found;
    });
}

std::optional<ClassRoll> ProgressStore::classRoll() const
{
    if (m_version < identityVersion)
        return std::nullopt;
    return read([](Database& db) -> std::optional<ClassRoll> {
        Statement fact(db, "SELECT value FROM record_facts WHERE name = 'class_uuid'");
        if (!fact.step())
            return std::nullopt;
        ClassRoll roll{fact.text(0), {}};
        Statement children(db, "SELECT p.id, p.uuid FROM players p JOIN class_children k ON k.uuid = p.uuid");
        while (children.step())
            roll.children[children.integer(0)] = children.text(1);
        return roll;
    });
}

std::string ProgressStore::helpedColumn() const
{
    return m_version >= helpAndTablesVersion ? "helped" : "0";
}

std::optional<PlayerName> ProgressStore::keptName(const std::string& typed) const
{
    if (m_options.unicode)
        return playerName(typed, *m_options.unicode);
    const std::optional<std::string> text = playerName(typed);
    return text ? std::optional(PlayerName{*text, *text}) : std::nullopt;
}

bool ProgressStore::nameTaken(Database& db, const std::string& key, PlayerId except) const
{
    // SQLite folds ASCII only, so the keys are compared here, inside the write's transaction.
    // A name kept before this rule may fail it; its key is still its folded NFC form.
    Statement select(db, "SELECT id, name FROM players");
    while (select.step()) {
        const std::string name = select.text(1);
        const std::string otherKey = m_options.unicode ? nameKey(name, *m_options.unicode) : name;
        if (select.integer(0) != except && otherKey == key)
            return true;
    }
    return false;
}

std::optional<Player> ProgressStore::addPlayer(const std::string& name)
{
    m_queue->flush();
    const std::optional<PlayerName> kept = keptName(name);
    if (!kept)
        return std::nullopt;
    std::optional<Player> added;
    write([&](Database& db) {
        if (nameTaken(db, kept->key, 0))
            return false;
        Statement insert(db, "INSERT OR IGNORE INTO players (name, created_utc_ms, fluency_threshold_ms, uuid)"
                             " VALUES (?1, ?2, ?3, " +
                                 std::string(randomUuidSql) + ")");
        insert.bind(1, kept->text).bind(2, m_wallClock.nowUtcMs()).bind(3, newPlayerThresholdMs()).run();
        if (db.changes() == 0)
            return false; // a player of that name is there already
        added = Player{db.lastInsertId(), kept->text, newPlayerFluencyThreshold};
        return true;
    });
    return added;
}

bool ProgressStore::renamePlayer(PlayerId player, const std::string& name)
{
    m_queue->flush();
    const std::optional<PlayerName> kept = keptName(name);
    return kept && write([&](Database& db) {
               if (nameTaken(db, kept->key, player))
                   return false;
               Statement update(db, "UPDATE OR IGNORE players SET name = ?2 WHERE id = ?1");
               update.bind(1, player).bind(2, kept->text).run();
               return db.changes() == 1;
           });
}

bool ProgressStore::removePlayer(PlayerId player)
{
    m_queue->flush();
    return write([&](Database& db) {
        Statement others(db, "SELECT count(*) FROM players WHERE id <> ?1");
        others.bind(1, player);
        if (!others.step() || others.integer(0) == 0)
            return false;
        keepIdsAbove(db, "answers");
        keepIdsAbove(db, "drills");
        for (const char* sql :
             {"DELETE FROM answers WHERE player_id = ?1",
              "DELETE FROM published_open_drills WHERE drill_id IN (SELECT id FROM drills WHERE player_id = ?1)",
              "DELETE FROM drills WHERE player_id = ?1", "DELETE FROM published WHERE player_id = ?1",
              "DELETE FROM player_tables WHERE player_id = ?1", "DELETE FROM players WHERE id = ?1"}) {
            Statement remove(db, sql);
            remove.bind(1, player).run();
        }
        return db.changes() == 1;
    });
}

bool ProgressStore::saveSettings(const Player& player)
{
    m_queue->flush();
    if (player.fluencyThreshold <= std::chrono::milliseconds::zero() || !canBeSet(player.tables))
        return false;
    return write([&](Database& db) {
        Statement update(db, "UPDATE players SET fluency_threshold_ms = ?2, show_clock = ?3, check_time_limit = ?4"
                             " WHERE id = ?1");
        update.bind(1, player.id)
            .bind(2, static_cast<std::int64_t>(player.fluencyThreshold.count()))
            .bind(3, player.showClock)
            .bind(4, player.checkTimeLimit)
            .run();
        if (db.changes() != 1)
            return false;
        writeTables(db, player);
        return true;
    });
}

std::vector<DrillSummary> ProgressStore::drills(PlayerId player) const
{
    return read([player](Database& db) {
        std::vector<DrillSummary> found;
        Statement select(db, "SELECT id, player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
                             " finished, time_ms, extra_tries FROM drills WHERE player_id = ?1"
                             " ORDER BY started_utc_ms DESC, id DESC");
        select.bind(1, player);
        while (select.step()) {
            DrillSummary drill;
            drill.id = select.integer(0);
            drill.start = {select.integer(1),      select.integer(2),
                           select.text(3),         static_cast<int>(select.integer(4)),
                           select.integer(5) != 0, drillKindFromToken(select.text(6))};
            drill.closed = select.integer(7) != 0;
            drill.finished = select.integer(8) != 0;
            drill.time = std::chrono::milliseconds(select.integer(9));
            drill.extraTries = static_cast<int>(select.integer(10));
            found.push_back(std::move(drill));
        }
        return found;
    });
}

std::map<Fact, std::vector<Attempt>> ProgressStore::attempts(PlayerId player, const std::string& sign) const
{
    return read([this, player, &sign](Database& db) {
        std::map<Fact, std::vector<Attempt>> found;
        // The index answers_by_fact holds every column read here, in this order: one pass over it.
        Statement select(db, "SELECT a, b, answer, wrong_answers, time_ms, answered_utc_ms, " + helpedColumn() +
                                 " FROM answers WHERE player_id = ?1 AND sign = ?2 ORDER BY a, b, answered_utc_ms");
        select.bind(1, player).bind(2, sign);
        std::vector<Attempt>* list = nullptr;
        Fact last{0, sign, 0, 0};
        while (select.step()) {
            const int a = static_cast<int>(select.integer(0));
            const int b = static_cast<int>(select.integer(1));
            const int answer = static_cast<int>(select.integer(2));
            if (!list || a != last.a || b != last.b || answer != last.answer) {
                last = Fact{a, sign, b, answer};
                list = &found.try_emplace(found.end(), last)->second;
            }
            list->push_back(attemptFrom(select, 3));
        }
        return found;
    });
}

std::map<Fact, std::vector<Attempt>> ProgressStore::latestAttempts(PlayerId player, const std::string& sign,
                                                                   std::size_t perFact) const
{
    if (perFact == 0)
        return {};
    return read([this, player, &sign, perFact](Database& db) {
        std::map<Fact, std::vector<Attempt>> found;
        // Fact by fact down the index, newest attempts first: the first rows below the last fact
        // read are the newest of the fact before it. A seek or two per fact, however many years
        // of answers lie behind each. (A row-value bound (a, b) < (?, ?) would not seek as deep.)
        const std::string columns = "SELECT a, b, answer, wrong_answers, time_ms, answered_utc_ms, " + helpedColumn() +
                                    " FROM answers WHERE player_id = ?1 AND sign = ?2 AND ";
        const std::string order = " ORDER BY a DESC, b DESC, answered_utc_ms DESC LIMIT ?5";
        Statement sameFirst(db, columns + "a = ?3 AND b < ?4" + order);
        Statement lowerFirst(db, columns + "a < ?3" + order);
        std::int64_t a = std::numeric_limits<std::int64_t>::max();
        std::int64_t b = std::numeric_limits<std::int64_t>::max();
        const auto limit = static_cast<std::int64_t>(perFact);
        while (true) {
            sameFirst.reset();
            sameFirst.bind(1, player).bind(2, sign).bind(3, a).bind(4, b).bind(5, limit);
            Statement* rows = &sameFirst;
            if (!rows->step()) {
                lowerFirst.reset();
                lowerFirst.bind(1, player).bind(2, sign).bind(3, a).bind(5, limit);
                rows = &lowerFirst;
                if (!rows->step())
                    break;
            }
            a = rows->integer(0);
            b = rows->integer(1);
            const Fact fact{static_cast<int>(a), sign, static_cast<int>(b), static_cast<int>(rows->integer(2))};
            std::vector<Attempt> newestFirst;
            do {
                if (rows->integer(0) != a || rows->integer(1) != b)
                    break; // the fact before has fewer attempts than asked for
                newestFirst.push_back(attemptFrom(*rows, 3));
            } while (rows->step());
            found.emplace_hint(found.begin(), fact, std::vector<Attempt>(newestFirst.rbegin(), newestFirst.rend()));
        }
        return found;
    });
}

std::map<Fact, std::int64_t> ProgressStore::attemptCounts(PlayerId player, const std::string& sign) const
{
    return read([player, &sign](Database& db) {
        std::map<Fact, std::int64_t> counts;
        // Counted down the index answers_by_fact in its own order, no row fetched and nothing sorted.
        // A fact's numbers and sign decide its answer, so they alone tell it, as in latestAttempts.
        Statement select(db, "SELECT a, b, min(answer), count(*) FROM answers WHERE player_id = ?1 AND sign = ?2"
                             " GROUP BY a, b ORDER BY a, b");
        select.bind(1, player).bind(2, sign);
        while (select.step()) {
            counts.emplace_hint(counts.end(),
                                Fact{static_cast<int>(select.integer(0)), sign, static_cast<int>(select.integer(1)),
                                     static_cast<int>(select.integer(2))},
                                select.integer(3));
        }
        return counts;
    });
}

std::map<Fact, std::vector<Attempt>> ProgressStore::attemptsSince(PlayerId player, const std::string& sign,
                                                                  std::int64_t sinceUtcMs, std::size_t before) const
{
    // The facts first, a seek or two each; then each fact's attempts on either side of the moment,
    // two seeks down the index on facts: weeks of answers read, not years.
    const std::map<Fact, std::vector<Attempt>> facts = latestAttempts(player, sign, 1);
    return read([this, player, &sign, &facts, sinceUtcMs, before](Database& db) {
        std::map<Fact, std::vector<Attempt>> found;
        const std::string columns = "SELECT wrong_answers, time_ms, answered_utc_ms, " + helpedColumn() +
                                    " FROM answers WHERE player_id = ?1 AND sign = ?2 AND a = ?3 AND b = ?4 AND ";
        Statement earlier(db, columns + "answered_utc_ms < ?5 ORDER BY answered_utc_ms DESC LIMIT ?6");
        Statement later(db, columns + "answered_utc_ms >= ?5 ORDER BY answered_utc_ms");
        for (const auto& [fact, latest] : facts) {
            if (latest.empty() || latest.back().answeredAtUtcMs < sinceUtcMs)
                continue;
            std::vector<Attempt> attempts;
            earlier.reset();
            earlier.bind(1, player).bind(2, sign).bind(3, fact.a).bind(4, fact.b).bind(5, sinceUtcMs);
            earlier.bind(6, static_cast<std::int64_t>(before));
            while (earlier.step())
                attempts.insert(attempts.begin(), attemptFrom(earlier, 0));
            later.reset();
            later.bind(1, player).bind(2, sign).bind(3, fact.a).bind(4, fact.b).bind(5, sinceUtcMs);
            while (later.step())
                attempts.push_back(attemptFrom(later, 0));
            found.emplace_hint(found.end(), fact, std::move(attempts));
        }
        return found;
    });
}

std::vector<AnswerRow> ProgressStore::answers(PlayerId player) const
{
    std::vector<AnswerRow> found;
    forEachAnswer(player, [&found](const AnswerRow& answer) { found.push_back(answer); });
    return found;
}

namespace {

// The answers' columns an AnswerRow is read from, in its order, `helped` the column of help.
std::string answerColumns(const std::string& helped)
{
    return "SELECT drill_id, a, sign, b, answer, wrong_answers, time_ms, answered_utc_ms, " + helped;
}

AnswerRow answerFrom(const Statement& row)
{
    return {row.integer(0),
            {static_cast<int>(row.integer(1)), row.text(2), static_cast<int>(row.integer(3)),
             static_cast<int>(row.integer(4))},
            attemptFrom(row, 5)};
}

// "4,17,230": the drills' ids as SQL writes numbers, however many there are; a list of
// parameters would stop at SQLite's limit on them.
std::string idList(const std::vector<DrillSummary>& drills)
{
    std::string list;
    for (const DrillSummary& drill : drills) {
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), drill.id);
        list.append(list.empty() ? "" : ",").append(digits, written.ptr);
    }
    return list;
}

} // namespace

std::vector<AnswerRow> ProgressStore::drillAnswers(const std::vector<DrillSummary>& drills) const
{
    if (drills.empty())
        return {};
    return read([this, &drills](Database& db) {
        // No index leads from a drill to its answers: one pass straight through the table, in
        // SQLite's own loop, hands out only the few rows of these drills, whoever's they are (a
        // class's checks in one pass, not one a child). Far quicker than making a row of each of
        // the million answers, and sorting them, as a read of them all does.
        Statement select(db, answerColumns(helpedColumn()) + " FROM answers NOT INDEXED WHERE drill_id IN (" +
                                 idList(drills) + ") ORDER BY answered_utc_ms, id");
        std::vector<AnswerRow> found;
        while (select.step())
            found.push_back(answerFrom(select));
        return found;
    });
}

void ProgressStore::forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const
{
    read([this, player, &take](Database& db) {
        // Read straight through the table and sorted: the index on facts would find the player's
        // rows, but then fetch each one from the table, a million reads scattered over the file.
        Statement select(db, answerColumns(helpedColumn()) +
                                 " FROM answers NOT INDEXED WHERE player_id = ?1 ORDER BY answered_utc_ms, id");
        select.bind(1, player);
        while (select.step())
            take(answerFrom(select));
        return true;
    });
}
