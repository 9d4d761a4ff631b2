// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class Database;
class Statement;

// Takes other computers' answers files into the record, each once: a file is remembered by its
// writer and number as read inside it, and a row whose identity the record holds already (its
// own rows coming back from a copy of it, or a file seen through two paths) is left out. Each
// answer keeps the time its own computer gave it.
class ShareImport
{
public:
    explicit ShareImport(Database& record);
    ~ShareImport();
    ShareImport(const ShareImport&) = delete;
    ShareImport& operator=(const ShareImport&) = delete;

    bool taken(const std::string& writer, std::int64_t number);

    struct Outcome
    {
        int answers = 0;    // added to the record
        bool whole = false; // every row had its child here: the file is remembered as taken
    };
    // The file's rows in one transaction with the mark that it was taken.
    Outcome take(Database& file, const std::string& writer, std::int64_t number);

private:
    struct Computer
    {
        std::int64_t id = 0;
        bool ours = false;
    };
    Computer computer(const std::string& uuid);
    // The record's drill of that identity (one made here, or taken in), 0 when none.
    std::int64_t drill(std::int64_t origin, std::int64_t originId);
    // An answer this record made, under an identity it still has or had before it was copied:
    // what both copies held is one answer. What the other copy made since under that old
    // identity is not here, and is taken in.
    bool isOwnAnswer(std::int64_t origin, std::int64_t id);

    Database& m_record;
    std::map<std::string, Computer> m_computers;
    std::unique_ptr<Statement> m_findDrill;
    std::unique_ptr<Statement> m_insertDrill;
    std::unique_ptr<Statement> m_closeDrill;
    std::unique_ptr<Statement> m_insertAnswer;
    std::unique_ptr<Statement> m_ownAnswer;
};
