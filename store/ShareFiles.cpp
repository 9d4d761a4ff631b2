// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ShareFiles.h"

#include "store/ClassFolder.h"
#include "store/Database.h"
#include "store/FileHeader.h"
#include "store/Schema.h"

#include <charconv>

namespace {

// Rows keep their identity as (origin computer's UUID, its id there), and name their player by
// the class's UUID for them. `marks` and `open_drills` are the writer's own bookkeeping after the
// file: how far it had published, so that a run killed after the rename does not publish twice.
constexpr std::string_view tables = R"sql(
CREATE TABLE %.file_facts (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE %.drills (
    origin TEXT NOT NULL, origin_id INTEGER NOT NULL, player TEXT NOT NULL,
    started_utc_ms INTEGER NOT NULL, operation TEXT NOT NULL, top_number INTEGER NOT NULL,
    in_order INTEGER NOT NULL, kind TEXT NOT NULL, closed INTEGER NOT NULL, finished INTEGER NOT NULL,
    time_ms INTEGER, extra_tries INTEGER
);
CREATE TABLE %.answers (
    origin TEXT NOT NULL, origin_id INTEGER NOT NULL, drill_origin TEXT NOT NULL, drill_origin_id INTEGER NOT NULL,
    player TEXT NOT NULL, a INTEGER NOT NULL, sign TEXT NOT NULL, b INTEGER NOT NULL, answer INTEGER NOT NULL,
    wrong_answers INTEGER NOT NULL, time_ms INTEGER NOT NULL, answered_utc_ms INTEGER NOT NULL,
    helped INTEGER NOT NULL
);
CREATE TABLE %.marks (player_id INTEGER PRIMARY KEY, drill_id INTEGER NOT NULL, answer_id INTEGER NOT NULL);
CREATE TABLE %.open_drills (drill_id INTEGER PRIMARY KEY);
CREATE TABLE %.teachers (uuid TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE %.players (
    uuid TEXT PRIMARY KEY, name TEXT NOT NULL, fluency_threshold_ms INTEGER NOT NULL,
    show_clock INTEGER NOT NULL, tables TEXT NOT NULL, check_time_limit INTEGER NOT NULL DEFAULT 1
) WITHOUT ROWID;
)sql";

// Puts the schema name in place of every '%', so "%.drills" with "main" becomes "main.drills". The
// SQL passed in can therefore use '%' for nothing else, and the name goes in unquoted, so it has
// to be a plain identifier.
std::string inSchema(std::string_view sql, const std::string& schema)
{
    std::string made;
    for (const char c : sql) {
        if (c == '%')
            made += schema;
        else
            made += c;
    }
    return made;
}

} // namespace

void makeShareFile(Database& db, const std::string& schema, std::string_view kind, const std::string& writer,
                   std::int64_t number)
{
    // The tables are made without IF NOT EXISTS, so the schema must be a fresh one: a second call
    // on the same one fails here.
    db.execute(inSchema(tables, schema));
    db.execute("PRAGMA " + schema + ".application_id = " + std::to_string(numbrioApplicationId));
    db.execute("PRAGMA " + schema + ".user_version = " + std::to_string(shareFileFormat));
    Statement fact(db, "INSERT INTO " + schema + ".file_facts (name, value) VALUES (?1, ?2)");
    for (const auto& [name, value] : {std::pair<std::string_view, std::string>{"kind", std::string(kind)},
                                      {"writer", writer},
                                      {"number", std::to_string(number)}}) {
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        fact.reset();
        fact.bind(1, name).bind(2, value).run();
    }
}

std::string shareFact(Database& db, std::string_view name)
{
    Statement select(db, "SELECT value FROM file_facts WHERE name = ?1");
    select.bind(1, name);
    return select.step() ? select.text(0) : std::string();
}

// Stricter than recordNumber: the whole text must be a number, so "12x" gives 0 and not 12. A
// missing fact arrives as empty text, fails to parse and gives 0 too.
std::int64_t shareNumber(Database& db, std::string_view name)
{
    const std::string text = shareFact(db, name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// Goes from cheap checks to costly ones: the header and size first, then SQLite's own check, then
// the facts. The result has either db or skipped set, not both. The kind is handed on as found,
// even when empty, so telling an answers file from a list is left to the caller.
OpenedShareFile openShareFile(const std::filesystem::path& file)
{
    OpenedShareFile opened;
    const FileHeader header = readFileHeader(file);
    std::error_code error;
    // With an error code file_size does not throw, but returns the largest value there is, which
    // would pass the size comparison below; so error has to be tested as well.
    const auto size = std::filesystem::file_size(file, error);
    // A file may be longer than its header declares but not shorter: with 8192 bytes declared and
    // 4096 arrived, it is skipped.
    if (!header.sqlite || error || header.declaredSize == 0 || size < header.declaredSize) {
        opened.skipped = SkipReason::Unreadable; // cut off while copied, or not a file of ours
        return opened;
    }
    // Refused before a table is read, since a later format may lay its tables out differently.
    if (header.userVersion > static_cast<std::uint32_t>(shareFileFormat)) {
        opened.skipped = SkipReason::Newer;
        return opened;
    }
    if (header.applicationId != numbrioApplicationId) {
        opened.skipped = SkipReason::Unreadable;
        return opened;
    }
    try {
        auto db = std::make_unique<Database>(classfolder::utf8Of(file), Database::Mode::ReadOnlyUnchanging);
        // quick_check gives the single row "ok" for a sound file and otherwise rows that describe
        // the damage, so the first row decides.
        Statement check(*db, "PRAGMA quick_check");
        if (!check.step() || check.text(0) != "ok") {
            opened.skipped = SkipReason::Unreadable;
            return opened;
        }
        opened.kind = shareFact(*db, "kind");
        opened.writer = shareFact(*db, "writer");
        opened.number = shareNumber(*db, "number");
        // Missing facts end here as well, since they read as an empty writer and number 0. Both
        // are needed to remember the file as taken, so numbers in a series start at 1.
        if (opened.writer.empty() || opened.number <= 0) {
            opened.skipped = SkipReason::Unreadable;
            return opened;
        }
        // Handed over last, so that every earlier return or exception leaves opened.db null. check
        // still refers to the Database, which stays at its address when the pointer moves.
        opened.db = std::move(db);
    } catch (const DatabaseError&) {
        opened.skipped = SkipReason::Unreadable;
    } catch (const std::exception&) {
        opened.skipped = SkipReason::Unreadable;
    }
    return opened;
}
