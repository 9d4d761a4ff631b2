// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small SQLite files a class folder holds, and how a reader opens one. Each carries
// Numbrio's application id, its format as user_version, and in `file_facts` what it is (kind),
// who wrote it (writer: a computer's UUID) and its number in the writer's series.

#include "core/class/ClassList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Database;

// The format this Numbrio writes and reads; a file of a higher one is a newer Numbrio's.
inline constexpr int shareFileFormat = 1;

inline constexpr std::string_view answersKind = "answers";
inline constexpr std::string_view listKind = "list";
inline constexpr std::string_view foundingKind = "class";

// The tables of every kind of file (empty ones cost a page each); made on a connection where
// `schema` is the file's name ("main" or an attached name).
void makeShareFile(Database& db, const std::string& schema, std::string_view kind, const std::string& writer,
                   std::int64_t number);

// A file from the folder opened to be read without a lock, or why it cannot be.
struct OpenedShareFile
{
    std::unique_ptr<Database> db;
    std::optional<SkipReason> skipped;
    std::string kind;
    std::string writer;
    std::int64_t number = 0;
};
OpenedShareFile openShareFile(const std::filesystem::path& file);

std::string shareFact(Database& db, std::string_view name);
// A fact that is a number; 0 when it is none.
std::int64_t shareNumber(Database& db, std::string_view name);
