// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProgressStore.h"

#include "store/Database.h"
#include "store/Schema.h"

#include "core/PlayerName.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>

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

int userVersion(Database& db)
{
    Statement version(db, "PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

bool quickCheckPasses(Database& db)
{
    Statement check(db, "PRAGMA quick_check");
    return check.step() && check.text(0) == "ok" && !check.step();
}

Player playerFrom(const Statement& row)
{
    return {row.integer(0), row.text(1), std::chrono::milliseconds(row.integer(2)), row.integer(3) != 0};
}

constexpr std::string_view selectPlayers = "SELECT id, name, fluency_threshold_ms, show_clock FROM players";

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
        m_db = openChecked();
        if (!m_db && m_health.fault == RecordFault::Damaged)
            m_db = openChecked();
        if (m_db)
            prepare(firstPlayer);
    } catch (const DatabaseError& error) {
        m_insertAnswer.reset();
        m_db.reset();
        stopRecording(error.isDamage() ? RecordFault::Damaged : RecordFault::CannotWrite);
    } catch (const fs::filesystem_error&) {
        m_db.reset();
        stopRecording(RecordFault::CannotWrite);
    }
}

void ProgressStore::openForReading()
{
    m_health.recording = false;
    try {
        if (!fs::exists(pathOf(m_path))) {
            m_health.fault = RecordFault::Missing;
            return;
        }
        auto db = std::make_unique<Database>(m_path, Database::Mode::ReadOnly);
        db->setCheckpointOnClose(false);
        db->setBusyTimeout(static_cast<int>(m_options.busyTimeout.count()));
        if (userVersion(*db) > schemaVersion()) {
            m_health.fault = RecordFault::Newer;
            return;
        }
        db->execute("SELECT count(*) FROM players"); // a file that is no record fails here
        m_db = std::move(db);
    } catch (const DatabaseError& error) {
        m_health.fault = error.isDamage() ? RecordFault::Damaged : RecordFault::CannotWrite;
    } catch (const fs::filesystem_error&) {
        m_health.fault = RecordFault::CannotWrite;
    }
}

std::unique_ptr<Database> ProgressStore::openChecked()
{
    auto db = std::make_unique<Database>(m_path, Database::Mode::ReadWriteCreate);
    // Until the file is known to be ours to write, closing it must not change it.
    db->setCheckpointOnClose(false);
    db->setBusyTimeout(static_cast<int>(m_options.busyTimeout.count()));
    bool readable = false;
    int version = 0;
    try {
        readable = quickCheckPasses(*db);
        version = userVersion(*db);
    } catch (const DatabaseError& error) {
        if (!error.isDamage())
            throw;
    }
    if (!readable) {
        if (m_health.fault == RecordFault::Damaged)
            throw DatabaseError(SQLITE_NOTADB, "a fresh record cannot be read either");
        db.reset(); // never move a file we hold open
        moveAside();
        return nullptr;
    }
    if (version > schemaVersion()) {
        stopRecording(RecordFault::Newer);
        return nullptr;
    }
    db->setCheckpointOnClose(true);
    return db;
}

void ProgressStore::moveAside()
{
    const std::string stamp = utcStamp(m_wallClock.nowUtcMs());
    std::string aside = m_path + ".damaged-" + stamp;
    for (int n = 2; fs::exists(pathOf(aside)); ++n)
        aside = m_path + ".damaged-" + stamp + "-" + std::to_string(n);
    // The log and the shared index go with the file, under the names SQLite looks for beside it.
    fs::rename(pathOf(m_path), pathOf(aside));
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code none; // most files have none of them
        if (fs::exists(pathOf(m_path + companion), none))
            fs::rename(pathOf(m_path + companion), pathOf(aside + companion));
    }
    m_health.fault = RecordFault::Damaged;
    m_health.keptAside = aside;
}

void ProgressStore::prepare(const std::string& firstPlayer)
{
    Database& db = *m_db;
    // WAL: a commit appends to the log, so a crash at any moment leaves every earlier answer
    // whole; NORMAL syncs at checkpoints rather than at each answer, which keeps Enter quick.
    db.execute("PRAGMA journal_mode = WAL");
    db.execute("PRAGMA synchronous = NORMAL");
    // No checkpoint between two answers, where its syncs would hold up the next question: the
    // end of each drill checkpoints instead.
    db.execute("PRAGMA wal_autocheckpoint = 0");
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
            migration.commit();
        }
    }
    if (newer) {
        stopRecording(RecordFault::Newer);
        m_db.reset();
        return;
    }
    m_insertAnswer = std::make_unique<Statement>(
        db, "INSERT INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms, answered_utc_ms)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
}

void ProgressStore::addFirstPlayer(Database& db, const std::string& name)
{
    Statement count(db, "SELECT count(*) FROM players");
    if (count.step() && count.integer(0) > 0)
        return;
    Statement insert(db, "INSERT INTO players (name, created_utc_ms) VALUES (?1, ?2)");
    insert.bind(1, playerName(name).value_or("Player")).bind(2, m_wallClock.nowUtcMs()).run();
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
    } catch (const DatabaseError&) {
        // Full disk, a folder made read-only, a lock held past the wait, a file gone bad:
        // whatever was committed before stays; nothing more is tried this run.
        stopRecording(RecordFault::CannotWrite);
        return false;
    }
}

void ProgressStore::drillBegan(const DrillStart& start)
{
    m_drill = 0;
    write([&](Database& db) {
        Statement insert(db, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind)"
                             " SELECT id, ?2, ?3, ?4, ?5, ?6 FROM players WHERE id = ?1");
        insert.bind(1, start.player)
            .bind(2, start.startedUtcMs)
            .bind(3, start.operation)
            .bind(4, start.topNumber)
            .bind(5, start.inOrder)
            .bind(6, drillKindToken(start.kind))
            .run();
        if (db.changes() == 0)
            return false; // no such player: a drill that began before the record was open
        m_drill = db.lastInsertId();
        m_drillPlayer = start.player;
        return true;
    });
}

void ProgressStore::answered(const Fact& fact, const Attempt& attempt)
{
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
            .run();
        return true;
    });
}

void ProgressStore::drillEnded(bool finished, std::chrono::milliseconds time, int extraTries)
{
    if (m_drill == 0)
        return;
    write([&](Database& db) {
        Statement update(db,
                         "UPDATE drills SET closed = 1, finished = ?2, time_ms = ?3, extra_tries = ?4 WHERE id = ?1");
        update.bind(1, m_drill).bind(2, finished).bind(3, static_cast<std::int64_t>(time.count())).bind(4, extraTries);
        update.run();
        return true;
    });
    m_drill = 0;
    // Each answer's commit is synced to disk only at a checkpoint; one here, while the results
    // show, leaves a power cut only the drill under way to lose. Another program reading the
    // file may hold the checkpoint back; it then happens at a later drill's end.
    if (m_health.recording && m_db) {
        try {
            m_db->execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const DatabaseError&) {
        }
    }
}

std::vector<Player> ProgressStore::players() const
{
    std::vector<Player> found;
    if (!m_db)
        return found;
    try {
        Statement select(*m_db, std::string(selectPlayers) + " ORDER BY name, id");
        while (select.step())
            found.push_back(playerFrom(select));
    } catch (const DatabaseError&) {
    }
    return found;
}

std::optional<Player> ProgressStore::addPlayer(const std::string& name)
{
    const std::optional<std::string> kept = playerName(name);
    if (!kept)
        return std::nullopt;
    std::optional<Player> added;
    write([&](Database& db) {
        Statement insert(db, "INSERT OR IGNORE INTO players (name, created_utc_ms) VALUES (?1, ?2)");
        insert.bind(1, *kept).bind(2, m_wallClock.nowUtcMs()).run();
        if (db.changes() == 0)
            return false; // a player of that name is there already
        added = Player{db.lastInsertId(), *kept};
        return true;
    });
    return added;
}

bool ProgressStore::renamePlayer(PlayerId player, const std::string& name)
{
    const std::optional<std::string> kept = playerName(name);
    return kept && write([&](Database& db) {
               Statement update(db, "UPDATE OR IGNORE players SET name = ?2 WHERE id = ?1");
               update.bind(1, player).bind(2, *kept).run();
               return db.changes() == 1;
           });
}

bool ProgressStore::removePlayer(PlayerId player)
{
    return write([&](Database& db) {
        Statement others(db, "SELECT count(*) FROM players WHERE id <> ?1");
        others.bind(1, player);
        if (!others.step() || others.integer(0) == 0)
            return false;
        for (const char* sql : {"DELETE FROM answers WHERE player_id = ?1", "DELETE FROM drills WHERE player_id = ?1",
                                "DELETE FROM players WHERE id = ?1"}) {
            Statement remove(db, sql);
            remove.bind(1, player).run();
        }
        return db.changes() == 1;
    });
}

bool ProgressStore::saveSettings(const Player& player)
{
    if (player.fluencyThreshold <= std::chrono::milliseconds::zero())
        return false;
    return write([&](Database& db) {
        Statement update(db, "UPDATE players SET fluency_threshold_ms = ?2, show_clock = ?3 WHERE id = ?1");
        update.bind(1, player.id)
            .bind(2, static_cast<std::int64_t>(player.fluencyThreshold.count()))
            .bind(3, player.showClock)
            .run();
        return db.changes() == 1;
    });
}

std::vector<DrillSummary> ProgressStore::drills(PlayerId player) const
{
    std::vector<DrillSummary> found;
    if (!m_db)
        return found;
    try {
        Statement select(*m_db, "SELECT id, player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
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
    } catch (const DatabaseError&) {
    }
    return found;
}

std::map<Fact, std::vector<Attempt>> ProgressStore::attempts(PlayerId player, const std::string& sign) const
{
    std::map<Fact, std::vector<Attempt>> found;
    if (!m_db)
        return found;
    try {
        // The index answers_by_fact holds every column read here, in this order: one pass over it.
        Statement select(*m_db, "SELECT a, b, answer, wrong_answers, time_ms, answered_utc_ms FROM answers"
                                " WHERE player_id = ?1 AND sign = ?2 ORDER BY a, b, answered_utc_ms");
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
            list->push_back(
                {static_cast<int>(select.integer(3)), std::chrono::milliseconds(select.integer(4)), select.integer(5)});
        }
    } catch (const DatabaseError&) {
        found.clear();
    }
    return found;
}

std::map<Fact, std::vector<Attempt>> ProgressStore::latestAttempts(PlayerId player, const std::string& sign,
                                                                   std::size_t perFact) const
{
    std::map<Fact, std::vector<Attempt>> found;
    if (!m_db || perFact == 0)
        return found;
    try {
        // Fact by fact down the index, newest attempts first: the first rows below the last fact
        // read are the newest of the fact before it. A seek or two per fact, however many years
        // of answers lie behind each. (A row-value bound (a, b) < (?, ?) would not seek as deep.)
        const std::string columns = "SELECT a, b, answer, wrong_answers, time_ms, answered_utc_ms FROM answers"
                                    " WHERE player_id = ?1 AND sign = ?2 AND ";
        const std::string order = " ORDER BY a DESC, b DESC, answered_utc_ms DESC LIMIT ?5";
        Statement sameFirst(*m_db, columns + "a = ?3 AND b < ?4" + order);
        Statement lowerFirst(*m_db, columns + "a < ?3" + order);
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
                newestFirst.push_back({static_cast<int>(rows->integer(3)), std::chrono::milliseconds(rows->integer(4)),
                                       rows->integer(5)});
            } while (rows->step());
            found.emplace_hint(found.begin(), fact, std::vector<Attempt>(newestFirst.rbegin(), newestFirst.rend()));
        }
    } catch (const DatabaseError&) {
        found.clear();
    }
    return found;
}

std::vector<AnswerRow> ProgressStore::answers(PlayerId player) const
{
    std::vector<AnswerRow> found;
    forEachAnswer(player, [&found](const AnswerRow& answer) { found.push_back(answer); });
    return found;
}

void ProgressStore::forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const
{
    if (!m_db)
        return;
    try {
        // Read straight through the table and sorted: the index on facts would find the player's
        // rows, but then fetch each one from the table, a million reads scattered over the file.
        Statement select(*m_db, "SELECT drill_id, a, sign, b, answer, wrong_answers, time_ms, answered_utc_ms"
                                " FROM answers NOT INDEXED WHERE player_id = ?1 ORDER BY answered_utc_ms, id");
        select.bind(1, player);
        while (select.step()) {
            take({select.integer(0),
                  {static_cast<int>(select.integer(1)), select.text(2), static_cast<int>(select.integer(3)),
                   static_cast<int>(select.integer(4))},
                  {static_cast<int>(select.integer(5)), std::chrono::milliseconds(select.integer(6)),
                   select.integer(7)}});
        }
    } catch (const DatabaseError& error) {
        throw RecordReadError(error.what());
    }
}
