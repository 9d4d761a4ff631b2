// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two kinds of file that say what the class is: the founding file at the class folder's top
// (the class's UUID and name, and the computer that started it, its first teacher), and the
// class list's versions, each in its writer's subfolder.

#include "core/class/ClassList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Database;

struct Founding
{
    std::string classUuid;
    std::string name;
    std::string founder; // the computer's UUID
};

// The founding file in `folder`; none when there is none or it cannot be read.
std::optional<Founding> readFounding(const std::filesystem::path& folder);
// Writes it once; false when a founding file is there already (another computer was first).
bool writeFounding(const std::filesystem::path& folder, const Founding& founding);

// The list as a file of `writer` at `file`, numbered with the list's version.
bool writeClassList(const std::filesystem::path& file, const ClassList& list, const std::string& writer);
ClassList readClassList(Database& file);

// The class's children as rows of `table` (a list file's players, a record's class_children):
// uuid, name, fluency_threshold_ms, show_clock, tables, check_time_limit.
void insertClassPlayers(Database& db, std::string_view table, const std::vector<ClassPlayer>& players);

// A player's tables as one line of text and back: "multiply:2,7;add:1".
std::string tablesText(const std::map<std::string, std::set<int>, std::less<>>& tables);
std::map<std::string, std::set<int>, std::less<>> tablesFrom(const std::string& text);
