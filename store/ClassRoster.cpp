// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassRoster.h"

#include "store/ClassListFiles.h"
#include "store/Database.h"
#include "store/RecordFacts.h"

#include "core/record/PlayerName.h"

#include <algorithm>
#include <sstream>

namespace {

// Makes the player's settings and tables exactly those of the list. It opens no transaction: the
// callers, applyClassList and takeFromList's callers, hold one, so the deleted and the new table
// rows are kept together or not at all.
void writeChildSettings(Database& db, PlayerId id, const ClassPlayer& child)
{
    Statement update(
        db, "UPDATE players SET fluency_threshold_ms = ?2, show_clock = ?3, check_time_limit = ?4 WHERE id = ?1");
    update.bind(1, id)
        .bind(2, static_cast<std::int64_t>(child.fluencyThreshold.count()))
        .bind(3, child.showClock)
        .bind(4, child.checkTimeLimit)
        .run();
    // Old rows go first, so a table that the list no longer names disappears. A child without
    // tables ends with no rows.
    Statement remove(db, "DELETE FROM player_tables WHERE player_id = ?1");
    remove.bind(1, id).run();
    Statement insert(db, "INSERT INTO player_tables (player_id, operation, table_number) VALUES (?1, ?2, ?3)");
    for (const auto& [operation, tables] : child.tables) {
        for (const int table : tables) {
            insert.reset();
            insert.bind(1, id).bind(2, operation).bind(3, table).run();
        }
    }
}

// Another child of the record has this name, or one that looks like it.
bool nameTakenByOther(Database& db, const std::string& name, PlayerId except, const UnicodeText* unicode)
{
    // An `except` of 0 leaves no one out; applyClassList passes it for a child who has no player
    // here yet.
    if (!unicode) {
        Statement select(db, "SELECT 1 FROM players WHERE name = ?1 COLLATE NOCASE AND id <> ?2");
        select.bind(1, name).bind(2, except);
        return select.step();
    }
    // The key is worked out in code, not in SQL, so every player's name is read and compared until
    // one matches.
    const std::string key = nameKey(name, *unicode);
    Statement select(db, "SELECT id, name FROM players");
    while (select.step()) {
        if (select.integer(0) != except && nameKey(select.text(1), *unicode) == key)
            return true;
    }
    return false;
}

PlayerId playerWithUuid(Database& db, const std::string& uuid)
{
    Statement select(db, "SELECT id FROM players WHERE uuid = ?1");
    select.bind(1, uuid);
    // 0 stands for no such player, and callers test for it.
    return select.step() ? select.integer(0) : 0;
}

// The child's name and settings from the list, on the record's player `id`.
void takeFromList(Database& db, PlayerId id, const ClassPlayer& child, const UnicodeText* unicode)
{
    // When another player has the name, this one keeps the old name but still takes the settings
    // below. The clash is not reported from here.
    if (!nameTakenByOther(db, child.name, id, unicode)) {
        Statement rename(db, "UPDATE players SET name = ?2 WHERE id = ?1");
        rename.bind(1, id).bind(2, child.name).run();
    }
    writeChildSettings(db, id, child);
}

} // namespace

std::vector<ClassPlayer> localChildren(Database& db)
{
    std::vector<ClassPlayer> children;
    // Where each player stands in `children`, for the second query. It holds positions because
    // references would break as the vector grows.
    std::map<PlayerId, std::size_t> at;
    Statement select(db, "SELECT id, uuid, name, fluency_threshold_ms, show_clock, check_time_limit FROM players"
                         " WHERE uuid IS NOT NULL ORDER BY name, uuid");
    while (select.step()) {
        at[select.integer(0)] = children.size();
        ClassPlayer& child = children.emplace_back(ClassPlayer{
            select.text(1), select.text(2), std::chrono::milliseconds(select.integer(3)), select.integer(4) != 0});
        child.checkTimeLimit = select.integer(5) != 0;
    }
    Statement tables(db, "SELECT player_id, operation, table_number FROM player_tables");
    while (tables.step()) {
        const auto found = at.find(tables.integer(0));
        // Players without a UUID were left out above, so their table rows are passed over here.
        if (found != at.end())
            children[found->second].tables[tables.text(1)].insert(static_cast<int>(tables.integer(2)));
    }
    return children;
}

std::vector<std::string> applyClassList(Database& db, const ClassList& list, std::int64_t nowUtcMs,
                                        const UnicodeText* unicode)
{
    std::vector<std::string> clashes;
    Transaction transaction(db);
    for (const ClassPlayer& child : list.players) {
        // The UUID is tried before the name, so a child renamed in the list is found and renamed
        // here, not created a second time.
        if (const PlayerId id = playerWithUuid(db, child.uuid)) {
            takeFromList(db, id, child, unicode);
            continue;
        }
        // The same name under another UUID may be the same child, entered here by hand. Nothing is
        // merged by name; joinChild does that when asked.
        if (nameTakenByOther(db, child.name, 0, unicode)) {
            clashes.push_back(child.name);
            continue;
        }
        Statement insert(db, "INSERT INTO players (name, created_utc_ms, fluency_threshold_ms, show_clock, uuid)"
                             " VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.bind(1, child.name)
            .bind(2, nowUtcMs)
            .bind(3, static_cast<std::int64_t>(child.fluencyThreshold.count()))
            .bind(4, child.showClock)
            .bind(5, child.uuid)
            .run();
        // Adds what the insert left out, the time limit and the tables. The new id is read before
        // the call, since the table rows inserted inside would change the last inserted one.
        writeChildSettings(db, db.lastInsertId(), child);
    }
    transaction.commit();
    return clashes;
}

void keepClassList(Database& db, const ClassList& list)
{
    Transaction transaction(db);
    // The kept list is replaced whole, so children dropped from the class do not linger. The
    // players themselves and their answers are not touched.
    db.execute("DELETE FROM class_children");
    insertClassPlayers(db, "class_children", list.players);
    setRecordFact(db, "list_version", std::to_string(list.version));
    setRecordFact(db, "teachers", teachersText(list.teachers));
    setRecordFact(db, "class_name", list.name);
    transaction.commit();
}

ClassList keptClassList(Database& db)
{
    ClassList list;
    list.classUuid = recordFact(db, "class_uuid").value_or("");
    list.name = recordFact(db, "class_name").value_or("");
    list.version = recordNumber(db, "list_version");
    list.teachers = teachersFrom(recordFact(db, "teachers").value_or(""));
    Statement select(db, "SELECT uuid, name, fluency_threshold_ms, show_clock, tables, check_time_limit"
                         " FROM class_children ORDER BY name, uuid");
    while (select.step()) {
        list.players.push_back({select.text(0), select.text(1), std::chrono::milliseconds(select.integer(2)),
                                select.integer(3) != 0, tablesFrom(select.text(4)), select.integer(5) != 0});
    }
    return list;
}

std::map<PlayerId, std::string> classChildren(Database& db)
{
    std::map<PlayerId, std::string> children;
    // Only players on the kept list come out: one whose UUID is not in class_children is left out.
    Statement select(db, "SELECT p.id, p.uuid FROM players p JOIN class_children k ON k.uuid = p.uuid");
    while (select.step())
        children[select.integer(0)] = select.text(1);
    return children;
}

bool joinChild(Database& db, PlayerId local, const std::string& uuid, const UnicodeText* unicode)
{
    const ClassList list = keptClassList(db);
    const auto child = std::find_if(list.players.begin(), list.players.end(),
                                    [&uuid](const ClassPlayer& each) { return each.uuid == uuid; });
    Transaction transaction(db);
    Statement exists(db, "SELECT 1 FROM players WHERE id = ?1");
    exists.bind(1, local);
    // Leaving without a commit changes nothing. The child must be on the kept list, since the name
    // and settings are taken from there.
    if (child == list.players.end() || !exists.step())
        return false;
    // The list may have made a second player for this child. With local 3 and made 9, the drills
    // and answers of 9 become those of 3, then 9 is deleted. The rows move before the delete, and
    // the delete comes before the UUID is given to 3, so two players never hold it at once.
    if (const PlayerId made = playerWithUuid(db, uuid); made != 0 && made != local) {
        for (const char* sql : {"UPDATE drills SET player_id = ?2 WHERE player_id = ?1",
                                "UPDATE answers SET player_id = ?2 WHERE player_id = ?1"}) {
            Statement move(db, sql);
            move.bind(1, made).bind(2, local).run();
        }
        for (const char* sql : {"DELETE FROM player_tables WHERE player_id = ?1",
                                "DELETE FROM published WHERE player_id = ?1", "DELETE FROM players WHERE id = ?1"}) {
            Statement remove(db, sql);
            remove.bind(1, made).run();
        }
    }
    Statement take(db, "UPDATE players SET uuid = ?2 WHERE id = ?1");
    take.bind(1, local).bind(2, uuid).run();
    // The second player is gone by now, so their name no longer counts as taken and `local` can
    // have it.
    takeFromList(db, local, *child, unicode);
    // Without its marks in published, each answer of the player counts as not yet shared, so the
    // next share can send it under the new UUID.
    Statement republish(db, "DELETE FROM published WHERE player_id = ?1");
    republish.bind(1, local).run();
    transaction.commit();
    return true;
}

std::vector<std::string> teachersFrom(const std::string& text)
{
    std::vector<std::string> teachers;
    std::istringstream words(text);
    for (std::string uuid; words >> uuid;)
        teachers.push_back(uuid);
    // Sorted so that two lists of the same teachers compare equal.
    std::sort(teachers.begin(), teachers.end());
    return teachers;
}

std::string teachersText(const std::vector<std::string>& teachers)
{
    std::string text;
    for (const std::string& uuid : teachers)
        text += (text.empty() ? "" : " ") + uuid;
    return text;
}
