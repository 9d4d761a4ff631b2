// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SharePublish.h"

#include "store/ClassFolder.h"
#include "store/Database.h"
#include "store/RecordFacts.h"
#include "store/ShareFiles.h"

namespace fs = std::filesystem;

namespace {

// The rows this computer made (under any identity it has had) for a class child, past the
// child's mark: a drill also again once it closed after it was published still under way.
constexpr std::string_view copyDrills = R"sql(
INSERT INTO pub.drills
SELECT c.uuid, d.id, p.uuid, d.started_utc_ms, d.operation, d.top_number, d.in_order, d.kind, d.closed,
       d.finished, d.time_ms, d.extra_tries
FROM players p JOIN class_children k ON k.uuid = p.uuid
JOIN drills d ON d.player_id = p.id
JOIN computers c ON c.id = d.origin AND c.ours = 1
LEFT JOIN published m ON m.player_id = p.id
WHERE d.origin_id IS NULL
  AND (d.id > coalesce(m.drill_id, 0) OR (d.closed = 1 AND d.id IN (SELECT drill_id FROM published_open_drills)))
)sql";

constexpr std::string_view copyAnswers = R"sql(
INSERT INTO pub.answers
SELECT c.uuid, a.id, dc.uuid, coalesce(d.origin_id, d.id), p.uuid, a.a, a.sign, a.b, a.answer, a.wrong_answers,
       a.time_ms, a.answered_utc_ms, a.helped
FROM players p JOIN class_children k ON k.uuid = p.uuid
LEFT JOIN published m ON m.player_id = p.id
JOIN answers a ON a.player_id = p.id AND a.id > coalesce(m.answer_id, 0)
JOIN computers c ON c.id = a.origin AND c.ours = 1
JOIN drills d ON d.id = a.drill_id
JOIN computers dc ON dc.id = d.origin
WHERE a.origin_id IS NULL
)sql";

// The marks once this file is published: each child's last drill and answer in it, and the
// drills it carries still under way (with those published so before and still open).
constexpr std::string_view newMarks = R"sql(
INSERT INTO pub.marks
SELECT p.id, max(coalesce(m.drill_id, 0), coalesce(d.last, 0)), max(coalesce(m.answer_id, 0), coalesce(a.last, 0))
FROM players p JOIN class_children k ON k.uuid = p.uuid
LEFT JOIN published m ON m.player_id = p.id
LEFT JOIN (SELECT player, max(origin_id) AS last FROM pub.drills GROUP BY player) d ON d.player = p.uuid
LEFT JOIN (SELECT player, max(origin_id) AS last FROM pub.answers GROUP BY player) a ON a.player = p.uuid;
INSERT INTO pub.open_drills
SELECT origin_id FROM pub.drills WHERE closed = 0
UNION SELECT o.drill_id FROM published_open_drills o JOIN drills d ON d.id = o.drill_id WHERE d.closed = 0;
)sql";

std::int64_t rowsIn(Database& db, const std::string& table)
{
    Statement count(db, "SELECT count(*) FROM " + table);
    return count.step() ? count.integer(0) : 0;
}

// Writes the file at `temporary`; the number of drills and answers in it.
std::pair<std::int64_t, std::int64_t> writeAnswersFile(Database& record, const std::string& temporary,
                                                       const std::string& computerUuid, std::int64_t number)
{
    {
        // Made on a connection of its own: the record's may not create files.
        Database made(temporary, Database::Mode::ReadWriteCreate);
        makeShareFile(made, "main", answersKind, computerUuid, number);
    }
    Statement attach(record, "ATTACH DATABASE ?1 AS pub");
    attach.bind(1, temporary).run();
    struct Detach
    {
        Database& db;
        ~Detach()
        {
            try {
                db.execute("DETACH DATABASE pub");
            } catch (const DatabaseError&) {
            }
        }
    } detach{record};
    // Written once and never changed: no journal; synced as it is committed.
    record.execute("PRAGMA pub.journal_mode = OFF; PRAGMA pub.synchronous = FULL");
    {
        // It writes only the new file, and reads the record as one moment left it: the drill
        // goes on writing meanwhile.
        Transaction transaction(record, Transaction::Lock::Deferred);
        record.execute(copyDrills);
        record.execute(copyAnswers);
        record.execute(newMarks);
        transaction.commit();
    }
    return {rowsIn(record, "pub.drills"), rowsIn(record, "pub.answers")};
}

// The marks a file of ours carries, taken into the record. The file is only read, unlocked.
void adoptMarks(Database& record, Database& file)
{
    Transaction transaction(record);
    Statement marks(file, "SELECT player_id, drill_id, answer_id FROM marks");
    Statement mark(record, "INSERT OR REPLACE INTO published (player_id, drill_id, answer_id) VALUES (?1, ?2, ?3)");
    while (marks.step()) {
        mark.reset();
        mark.bind(1, marks.integer(0)).bind(2, marks.integer(1)).bind(3, marks.integer(2)).run();
    }
    record.execute("DELETE FROM published_open_drills");
    Statement open(file, "SELECT drill_id FROM open_drills");
    Statement keep(record, "INSERT INTO published_open_drills (drill_id) VALUES (?1)");
    while (open.step()) {
        keep.reset();
        keep.bind(1, open.integer(0)).run();
    }
    setRecordFact(record, "published_number", shareFact(file, "number"));
    transaction.commit();
}

// Takes the marks of the file at `path` when it is this computer's answers.
void adoptMarksOf(Database& record, const fs::path& path, const std::string& computerUuid)
{
    const OpenedShareFile found = openShareFile(path);
    if (found.db && found.writer == computerUuid && found.kind == answersKind)
        adoptMarks(record, *found.db);
}

} // namespace

int publishAnswers(Database& record, const fs::path& own, const std::string& computerUuid, const ShareHooks& hooks)
{
    std::int64_t number = recordNumber(record, "published_number") + 1;
    // A file at the next number is this computer's, from a run killed before it moved the marks.
    while (fs::exists(own / classfolder::numberedName("", number))) {
        adoptMarksOf(record, own / classfolder::numberedName("", number), computerUuid);
        ++number;
    }
    std::int64_t answers = 0;
    const fs::path final = own / classfolder::numberedName("", number);
    const bool written = classfolder::writeOnce(final, [&](const std::string& temporary) {
        const auto [drillCount, answerCount] = writeAnswersFile(record, temporary, computerUuid, number);
        answers = answerCount;
        if (drillCount == 0 && answerCount == 0)
            return false;
        hooks(ShareStep::FileWritten);
        return true;
    });
    if (!written)
        return 0;
    hooks(ShareStep::FileInPlace);
    adoptMarksOf(record, final, computerUuid);
    hooks(ShareStep::MarksMoved);
    return static_cast<int>(answers);
}
