// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ShareImport.h"

#include "store/Database.h"

// Merges the drills and answers of another computer's file into the record. take() turns each
// row's player and origin UUIDs into local ids and goes through drills before answers, because an
// answer is stored with the local id of its drill. Rows are told apart by origin and the id they
// had there, so a repeated row adds nothing. The prepared statements are members reused row after
// row, and each use resets them first. m_computers caches the computers table by UUID and must
// agree with it, which is why take() restores it when its transaction fails.
ShareImport::ShareImport(Database& record)
    : m_record(record)
    , m_findDrill(std::make_unique<Statement>(
          record,
          "SELECT id, closed FROM drills WHERE origin = ?1 AND (origin_id = ?2 OR (origin_id IS NULL AND id = ?2))"))
    , m_insertDrill(std::make_unique<Statement>(
          record, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
                  " finished, time_ms, extra_tries, origin, origin_id)"
                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"))
    , m_closeDrill(std::make_unique<Statement>(
          record, "UPDATE drills SET closed = 1, finished = ?2, time_ms = ?3, extra_tries = ?4 WHERE id = ?1"))
    , m_insertAnswer(std::make_unique<Statement>(
          record, "INSERT OR IGNORE INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms,"
                  " answered_utc_ms, helped, origin, origin_id)"
                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"))
    , m_ownAnswer(std::make_unique<Statement>(
          record, "SELECT 1 FROM answers WHERE id = ?2 AND origin = ?1 AND origin_id IS NULL"))
{
    Statement select(record, "SELECT uuid, id, ours FROM computers");
    while (select.step())
        m_computers[select.text(0)] = {select.integer(1), select.integer(2) != 0};
}

ShareImport::~ShareImport() = default;

// True only for files that take() marked as whole. One taken in part answers false, so it can be
// offered again once the missing child is here.
bool ShareImport::taken(const std::string& writer, std::int64_t number)
{
    Statement select(m_record, "SELECT 1 FROM imported_files WHERE writer = ?1 AND number = ?2");
    select.bind(1, writer).bind(2, number);
    return select.step();
}

// Looks the UUID up in the cache and adds a row for one not met before, with ours 0. It does not
// cache the new id itself; computerOf in take() does.
ShareImport::Computer ShareImport::computer(const std::string& uuid)
{
    const auto known = m_computers.find(uuid);
    if (known != m_computers.end())
        return known->second;
    Statement insert(m_record, "INSERT INTO computers (uuid, ours) VALUES (?1, 0)");
    insert.bind(1, uuid).run();
    // Kept only once the file's transaction commits: a rolled-back one forgets it again.
    return {m_record.lastInsertId(), false};
}

// 0 can stand for "none" because the ids SQLite assigns to rows start at 1.
std::int64_t ShareImport::drill(std::int64_t origin, std::int64_t originId)
{
    m_findDrill->reset();
    m_findDrill->bind(1, origin).bind(2, originId);
    const std::int64_t found = m_findDrill->step() ? m_findDrill->integer(0) : 0;
    // The id is copied out before this, since a reset gives up the current row; it also keeps the
    // read from staying open between calls.
    m_findDrill->reset();
    return found;
}

bool ShareImport::isOwnAnswer(std::int64_t origin, std::int64_t id)
{
    m_ownAnswer->reset();
    m_ownAnswer->bind(1, origin).bind(2, id);
    const bool own = m_ownAnswer->step();
    m_ownAnswer->reset();
    return own;
}

// Does not ask taken() itself. Taking the same file twice still adds no row twice, since each is
// checked by its identity.
ShareImport::Outcome ShareImport::take(Database& file, const std::string& writer, std::int64_t number)
{
    std::map<std::string, std::int64_t> players;
    {
        Statement select(m_record, "SELECT uuid, id FROM players WHERE uuid IS NOT NULL");
        while (select.step())
            players[select.text(0)] = select.integer(1);
    }
    // Computers added below get ids that exist only if the transaction commits, so the cache as it
    // was is kept for the catch block.
    std::map<std::string, Computer> computersBefore = m_computers;
    Outcome outcome;
    outcome.whole = true;
    try {
        Transaction transaction(m_record);
        // Caches a new computer at once: the next row with the same UUID would otherwise insert it
        // again and break the UNIQUE constraint on computers.uuid.
        const auto computerOf = [this](const std::string& uuid) {
            const Computer found = computer(uuid);
            m_computers[uuid] = found;
            return found;
        };
        Statement drills(file, "SELECT origin, origin_id, player, started_utc_ms, operation, top_number, in_order,"
                               " kind, closed, finished, time_ms, extra_tries FROM drills");
        while (drills.step()) {
            const Computer origin = computerOf(drills.text(0));
            const auto player = players.find(drills.text(2));
            if (player == players.end()) {
                // The other rows are still taken in and committed; only the mark for the file is
                // held back.
                outcome.whole = false; // a child this computer does not have (yet)
                continue;
            }
            const std::int64_t originId = drills.integer(1);
            m_findDrill->reset();
            m_findDrill->bind(1, origin.id).bind(2, originId);
            const bool known = m_findDrill->step();
            const std::int64_t knownId = known ? m_findDrill->integer(0) : 0;
            const bool knownClosed = known && m_findDrill->integer(1) != 0;
            m_findDrill->reset();
            if (known) {
                // A drill published while under way, closed since.
                if (drills.integer(8) != 0 && !knownClosed) {
                    // A known drill changes only this way, from open to closed. An older file that
                    // still shows it open does not reopen it.
                    m_closeDrill->reset();
                    m_closeDrill->bind(1, knownId)
                        .bind(2, drills.integer(9))
                        .bind(3, drills.integer(10))
                        .bind(4, drills.integer(11))
                        .run();
                }
                continue;
            }
            Statement& insert = *m_insertDrill;
            insert.reset();
            insert.bind(1, player->second)
                .bind(2, drills.integer(3))
                .bind(3, drills.text(4))
                .bind(4, drills.integer(5))
                .bind(5, drills.integer(6))
                .bind(6, drills.text(7))
                .bind(7, drills.integer(8))
                .bind(8, drills.integer(9));
            // These two columns may be NULL and stay so. Columns count from 0 and parameters from
            // 1, and the player takes the first parameter, so column 10 goes to parameter 9.
            for (const int column : {10, 11}) {
                if (drills.isNull(column))
                    insert.bindNull(column - 1);
                else
                    insert.bind(column - 1, drills.integer(column));
            }
            insert.bind(11, origin.id).bind(12, originId).run();
        }
        Statement answers(file, "SELECT origin, origin_id, drill_origin, drill_origin_id, player, a, sign, b, answer,"
                                " wrong_answers, time_ms, answered_utc_ms, helped FROM answers");
        // Remembers the last drill looked up, so a run of answers to one drill costs one query. A
        // drill not found is remembered as 0 in the same way, which holds because this loop adds
        // no drills.
        std::pair<std::string, std::int64_t> lastDrill;
        std::int64_t lastDrillId = 0;
        while (answers.step()) {
            const Computer origin = computerOf(answers.text(0));
            // The unique index cannot catch these: the record's own answer 7 is stored with
            // origin_id NULL, so inserting it again with origin_id 7 would make a second copy.
            if (origin.ours && isOwnAnswer(origin.id, answers.integer(1)))
                continue; // this record's own, come back from a copy of it
            const auto player = players.find(answers.text(4));
            const std::pair<std::string, std::int64_t> drillIdentity{answers.text(2), answers.integer(3)};
            if (drillIdentity != lastDrill) {
                lastDrill = drillIdentity;
                lastDrillId = drill(computerOf(drillIdentity.first).id, drillIdentity.second);
            }
            // An answer needs both its child and its drill here. The drill is missing when neither
            // this file nor an earlier one brought it, for instance because its child was unknown.
            if (player == players.end() || lastDrillId == 0) {
                outcome.whole = false;
                continue;
            }
            Statement& insert = *m_insertAnswer;
            insert.reset();
            insert.bind(1, lastDrillId)
                .bind(2, player->second)
                .bind(3, answers.integer(5))
                .bind(4, answers.text(6))
                .bind(5, answers.integer(7))
                .bind(6, answers.integer(8))
                .bind(7, answers.integer(9))
                .bind(8, answers.integer(10))
                .bind(9, answers.integer(11))
                .bind(10, answers.integer(12))
                .bind(11, origin.id)
                .bind(12, answers.integer(1))
                .run();
            // Adds 0 when OR IGNORE dropped an answer already held under the same origin and
            // origin_id, so only new ones are counted.
            outcome.answers += m_record.changes();
        }
        // Committed together with the rows, so a file is never marked as taken without them. A
        // file with rows left out stays unmarked, and on a later try the rows already held are
        // skipped.
        if (outcome.whole) {
            Statement mark(m_record, "INSERT OR IGNORE INTO imported_files (writer, number) VALUES (?1, ?2)");
            mark.bind(1, writer).bind(2, number).run();
        }
        transaction.commit();
    } catch (...) {
        // The transaction has gone out of scope by now, so the cache must forget the computers it
        // added; their ids could later be given to others.
        m_computers = std::move(computersBefore);
        throw;
    }
    return outcome;
}
