// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Database.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace {

// Wraps SQLite's C calls in objects that release what they hold, and turns their failures into
// DatabaseError. Calls such as preparing and binding pass their result code to check, which leaves
// a failure to fail; opening and stepping build the error themselves, because they must close or
// reset something before throwing. Statements, transactions and snapshots keep a reference to
// their Database, so it has to outlive them. A statement is bound, stepped, read column by column,
// and reset before it takes new values.
[[noreturn]] void fail(sqlite3* db, int code)
{
    throw DatabaseError(db ? sqlite3_extended_errcode(db) : code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void check(sqlite3* db, int code)
{
    if (code != SQLITE_OK)
        fail(db, code);
}

// A path as a file: URI (RFC 3986), the only way to hand SQLite its query parameters.
std::string uriOf(const std::string& path, std::string_view query)
{
    // A backslash separates folders on Windows only; elsewhere it is a letter of a name.
    constexpr bool backslashSeparates = std::filesystem::path::preferred_separator == '\\';
    const auto separator = [](char c) { return c == '/' || (backslashSeparates && c == '\\'); };
    std::string uri = "file:";
    if (backslashSeparates && path.size() > 1 && path[1] == ':')
        uri += '/'; // C:\... becomes file:/C:/...
    else if (path.size() > 1 && separator(path[0]) && separator(path[1]))
        uri += "//"; // an empty authority before a network path's own two slashes
    // Bytes outside the plain set are percent-encoded, so a '?' in a folder name cannot end the
    // path early: it is 0x3F and becomes %3F. The byte is taken as unsigned because isalnum is
    // undefined for the negative values a char may hold.
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-._~:").find(c) != std::string_view::npos)
            uri += c;
        else if (separator(c))
            uri += '/';
        else {
            constexpr char hex[] = "0123456789ABCDEF";
            uri += {'%', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    return uri + '?' + std::string(query);
}

// Only ReadOnlyUnchanging turns on URI names, since only its path goes through uriOf; the other
// modes hand the path over as it is.
int flagsFor(Database::Mode mode)
{
    switch (mode) {
    case Database::Mode::ReadWriteCreate:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case Database::Mode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case Database::Mode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case Database::Mode::ReadOnlyUnchanging:
        return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    return SQLITE_OPEN_READONLY;
}

} // namespace

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error(message)
    , m_code(code)
{}

bool DatabaseError::isDamage() const
{
    // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xFF is 11, SQLITE_CORRUPT.
    return primaryCode() == SQLITE_NOTADB || primaryCode() == SQLITE_CORRUPT;
}

bool DatabaseError::isBusy() const
{
    return primaryCode() == SQLITE_BUSY || primaryCode() == SQLITE_LOCKED;
}

Database::Database(const std::string& path, Mode mode)
{
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // once; ProgressStore flushes its queue before reading or writing on the caller's thread.
    const int flags = flagsFor(mode) | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const std::string name = mode == Mode::ReadOnlyUnchanging ? uriOf(path, "immutable=1") : path;
    const int code = sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a connection, which owns the message. The error
        // copies it before the close frees it, and the close is needed here because no destructor
        // runs for a constructor that throws.
        const DatabaseError error(m_db ? sqlite3_extended_errcode(m_db) : code,
                                  m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
        sqlite3_close(m_db);
        throw error;
    }
}

Database::~Database()
{
    // Statements finalize themselves before the connection goes, so close cannot find one open.
    sqlite3_close(m_db);
}

void Database::execute(std::string_view sql)
{
    // sqlite3_exec wants a terminated string, which a string_view does not promise.
    const std::string text(sql);
    check(m_db, sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void Database::setCheckpointOnClose(bool checkpoint)
{
    // SQLite's switch is the negative one, so the flag is inverted.
    check(m_db, sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr));
}

void Database::setBusyTimeout(int milliseconds)
{
    check(m_db, sqlite3_busy_timeout(m_db, milliseconds));
}

int Database::changes() const
{
    // Counts the rows of the latest INSERT, UPDATE or DELETE, so it must be read before another
    // one runs.
    return sqlite3_changes(m_db);
}

Statement::Statement(Database& db, std::string_view sql)
    : m_db(db)
{
    // Only the first statement in the text is compiled; what follows it is ignored.
    check(db.handle(),
          sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement& Statement::bind(int index, std::int64_t value)
{
    check(m_db.handle(), sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be passed. A view with a
    // null data pointer binds NULL, not an empty text.
    check(m_db.handle(),
          sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindNull(int index)
{
    check(m_db.handle(), sqlite3_bind_null(m_statement, index));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // A failed step leaves the statement to be reset before it can run again.
    const DatabaseError error(sqlite3_extended_errcode(m_db.handle()), sqlite3_errmsg(m_db.handle()));
    sqlite3_reset(m_statement);
    throw error;
}

void Statement::run()
{
    while (step()) {
    }
    // Ends the statement's hold on the database but keeps its bindings, unlike reset().
    sqlite3_reset(m_statement);
}

void Statement::reset()
{
    sqlite3_reset(m_statement);
    // A parameter not bound again is then NULL, not the previous round's value.
    sqlite3_clear_bindings(m_statement);
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value. It is copied
    // because the pointer does not outlive the next step, and NULL becomes an empty string.
    const auto* bytes = sqlite3_column_text(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db, Lock lock)
    : m_db(db)
{
    // If this throws, the destructor never runs, so a transaction already open on the connection
    // is not rolled back.
    m_db.execute(lock == Lock::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    // A failed commit or an I/O error may have rolled back already; then this is a no-op.
    sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    m_db.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    m_open = false;
}

Snapshot::Snapshot(Database& db)
    : m_db(db)
{
    // Fixes nothing yet: the moment seen is that of the first read after it.
    m_db.execute("BEGIN");
}

Snapshot::~Snapshot()
{
    // Nothing was written under it: ending it one way or the other is the same.
    sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}
