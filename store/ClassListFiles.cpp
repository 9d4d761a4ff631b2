// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassListFiles.h"

#include "store/ClassFolder.h"
#include "store/Database.h"
#include "store/ShareFiles.h"

#include <charconv>

namespace fs = std::filesystem;

namespace {

void addFacts(Database& db, std::initializer_list<std::pair<const char*, std::string>> facts)
{
    // One prepared statement serves all the facts, reset before each. A name that is there already
    // gets the new value.
    Statement insert(db, "INSERT OR REPLACE INTO file_facts (name, value) VALUES (?1, ?2)");
    for (const auto& [name, value] : facts) {
        insert.reset();
        insert.bind(1, name).bind(2, value).run();
    }
}

// A new file at `temporary`, written in one synced transaction.
bool hasColumn(Database& db, const std::string& table, const std::string& column)
{
    Statement select(db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    select.bind(1, table).bind(2, column);
    return select.step();
}

template <typename Fill> void makeFile(const std::string& temporary, Fill&& fill)
{
    Database db(temporary, Database::Mode::ReadWriteCreate);
    // No journal is kept: a half-written file needs no rollback, because writeOnce deletes the
    // temporary when anything throws. The full sync puts the content on the disk before the file
    // gets its final name.
    db.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
    Transaction transaction(db);
    fill(db);
    transaction.commit();
}

} // namespace

std::optional<Founding> readFounding(const fs::path& folder)
{
    const OpenedShareFile opened = openShareFile(folder / classfolder::foundingName);
    if (!opened.db || opened.kind != foundingKind)
        return std::nullopt;
    Founding founding{shareFact(*opened.db, "class"), shareFact(*opened.db, "name"), opened.writer};
    // Joining and sharing compare this UUID with the record's, so a founding file without one
    // counts as none.
    if (founding.classUuid.empty())
        return std::nullopt;
    return founding;
}

bool writeFounding(const fs::path& folder, const Founding& founding)
{
    return classfolder::writeOnce(folder / classfolder::foundingName, [&](const std::string& temporary) {
        makeFile(temporary, [&](Database& db) {
            // This comes first: the file is new and empty, and the facts need their table.
            makeShareFile(db, "main", foundingKind, founding.founder, 1);
            addFacts(db, {{"class", founding.classUuid}, {"name", founding.name}});
        });
        return true;
    });
}

bool writeClassList(const fs::path& file, const ClassList& list, const std::string& writer)
{
    return classfolder::writeOnce(file, [&](const std::string& temporary) {
        makeFile(temporary, [&](Database& db) {
            makeShareFile(db, "main", listKind, writer, list.version);
            addFacts(db, {{"class", list.classUuid}, {"name", list.name}});
            // A teacher listed twice is passed over and does not fail the whole file.
            Statement teacher(db, "INSERT OR IGNORE INTO teachers (uuid) VALUES (?1)");
            for (const std::string& uuid : list.teachers) {
                teacher.reset();
                teacher.bind(1, uuid).run();
            }
            insertClassPlayers(db, "players", list.players);
        });
        return true;
    });
}

ClassList readClassList(Database& file)
{
    ClassList list;
    list.classUuid = shareFact(file, "class");
    list.name = shareFact(file, "name");
    list.version = shareNumber(file, "number");
    // The order matters: a teacher's computer compares this list with its own, whose teachers it
    // sorts, to decide whether a new version is needed.
    Statement teachers(file, "SELECT uuid FROM teachers ORDER BY uuid");
    while (teachers.step())
        list.teachers.push_back(teachers.text(0));
    // A list from a Numbrio before the time limit could be turned off has every child timed.
    Statement players(file, "SELECT uuid, name, fluency_threshold_ms, show_clock, tables, " +
                                std::string(hasColumn(file, "players", "check_time_limit") ? "check_time_limit" : "1") +
                                " FROM players ORDER BY name, uuid");
    while (players.step()) {
        list.players.push_back({players.text(0), players.text(1), std::chrono::milliseconds(players.integer(2)),
                                players.integer(3) != 0, tablesFrom(players.text(4)), players.integer(5) != 0});
    }
    return list;
}

void insertClassPlayers(Database& db, std::string_view table, const std::vector<ClassPlayer>& players)
{
    // A table name cannot be a bound value, so it is joined into the text. Pass fixed names only,
    // as the callers do with players and class_children.
    Statement insert(db, "INSERT INTO " + std::string(table) +
                             " (uuid, name, fluency_threshold_ms, show_clock, tables, check_time_limit)"
                             " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    for (const ClassPlayer& player : players) {
        insert.reset();
        insert.bind(1, player.uuid)
            .bind(2, player.name)
            .bind(3, static_cast<std::int64_t>(player.fluencyThreshold.count()))
            .bind(4, player.showClock)
            .bind(5, tablesText(player.tables))
            .bind(6, player.checkTimeLimit)
            .run();
    }
}

std::string tablesText(const std::map<std::string, std::set<int>, std::less<>>& tables)
{
    // Map and set are both sorted, so equal tables give equal text: add with 1 and multiply with 7
    // and 2 become "add:1;multiply:2,7".
    std::string text;
    for (const auto& [operation, numbers] : tables) {
        if (numbers.empty())
            continue; // none set is all of them, as the record keeps it
        if (!text.empty())
            text += ';';
        text += operation + ':';
        bool first = true;
        for (const int number : numbers) {
            if (!first)
                text += ',';
            text += std::to_string(number);
            first = false;
        }
    }
    return text;
}

std::map<std::string, std::set<int>, std::less<>> tablesFrom(const std::string& text)
{
    std::map<std::string, std::set<int>, std::less<>> tables;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(at, end - at);
        const std::size_t colon = part.find(':');
        // A part without a colon is passed over. One with a colon but no numbers leaves an empty
        // set, which tablesText drops again.
        if (colon != std::string::npos) {
            std::set<int>& numbers = tables[part.substr(0, colon)];
            const char* next = part.data() + colon + 1;
            const char* last = part.data() + part.size();
            while (next < last) {
                int number = 0;
                // For "multiply:2,7" the first round reads 2 and stops at the comma, and the
                // second starts behind it at 7. Text that is no number stops where it began, so
                // the step below still moves on by one character and the loop ends.
                const auto [stop, error] = std::from_chars(next, last, number);
                if (error == std::errc())
                    numbers.insert(number);
                next = stop + 1;
            }
        }
        // After the last part this lies beyond the end of the text, which ends the loop.
        at = end + 1;
    }
    return tables;
}
