// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A thin hold on SQLite's C API: a connection, a statement and a transaction that each let go
// of what they hold when they go, so no early return leaves one open. No SQLite header is seen
// outside store/*.cpp.

struct sqlite3;
struct sqlite3_stmt;

// What SQLite said when a call failed: its extended result code and message.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const std::string& message);
    int code() const { return m_code; }
    int primaryCode() const { return m_code & 0xFF; }
    // The file is not a database, or its pages are damaged.
    bool isDamage() const;
    // The file stayed locked by another program past the wait.
    bool isBusy() const;

private:
    int m_code;
};

class Database
{
public:
    // ReadOnlyUnchanging reads a file that no program is changing (SQLite's "immutable"): no
    // lock is taken and no shared index or log is made beside it.
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly, ReadOnlyUnchanging };
    // Opens (or, ReadWriteCreate, makes) the file at the UTF-8 `path`. Throws DatabaseError.
    Database(const std::string& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements that bind nothing and return no rows the caller needs.
    void execute(std::string_view sql);
    std::int64_t lastInsertId() const;
    // Whether closing the last connection folds the write-ahead log into the file. Off while a
    // file is only being looked at, so a file we may not change is not changed.
    void setCheckpointOnClose(bool checkpoint);
    void setBusyTimeout(int milliseconds);
    int changes() const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

class Statement
{
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQL's ?1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);
    // Without it a string literal would bind as the bool it converts to.
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bindNull(int index);

    // The next row: true while there is one. Throws DatabaseError.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again, with new values bound.
    void reset();

    // Columns count from 0.
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    Database& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// BEGIN IMMEDIATE: the write lock is taken at once, so two programs writing at the same time
// wait for each other instead of failing halfway. Rolled back unless committed. Deferred, it
// takes a lock on each file only as it first writes it: one that writes another file attached
// and only reads the record leaves the record's writers free.
class Transaction
{
public:
    enum class Lock { Immediate, Deferred };
    explicit Transaction(Database& db, Lock lock = Lock::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_open = true;
};

// BEGIN (deferred): the reads until it goes see the file as one moment left it, however another
// program commits meanwhile. Ended when it goes.
class Snapshot
{
public:
    explicit Snapshot(Database& db);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    Database& m_db;
};
