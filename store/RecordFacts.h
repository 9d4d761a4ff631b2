// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;

// What a record knows of itself by name (its table record_facts): its computer, the machine and
// path it was last opened with, the class it shares with and how its last share went.
std::optional<std::string> recordFact(Database& db, const std::string& name);
std::int64_t recordNumber(Database& db, const std::string& name, std::int64_t otherwise = 0);
void setRecordFact(Database& db, const std::string& name, const std::string& value);
void forgetRecordFact(Database& db, const std::string& name);
