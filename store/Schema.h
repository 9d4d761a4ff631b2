// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class Database;

// The record's tables, as a list of steps: step N takes a file from schema version N to N + 1
// (PRAGMA user_version), so a file of any older Numbrio is brought up to date in order.
std::span<const std::string_view> schemaSteps();
// The version this Numbrio writes: the number of steps.
int schemaVersion();

// The first version whose answers say whether Help was open and whose players have tables set:
// an older file, read as it stands by a report, has neither (no help, all tables).
inline constexpr int helpAndTablesVersion = 3;

// The first version that knows its computer and gives every player, drill and answer an identity
// that holds across the computers of a class.
inline constexpr int identityVersion = 4;

// The first version whose players say whether the times tables check is timed for them: an older
// file, read as it stands, has every player timed.
inline constexpr int checkTimeLimitVersion = 5;

// An SQL expression that makes a random UUID (version 4, lower case), new for each row.
extern const std::string_view randomUuidSql;

// PRAGMA application_id of every record from version 2 on: "Nbro" in ASCII. It tells a record
// from another program's SQLite file without opening it.
inline constexpr std::uint32_t numbrioApplicationId = 0x4E62726F;

// Whether the tables, indexes and views in `db` are exactly those the first `version` steps make:
// how a record written before it carried the application id is told from another program's file.
bool holdsTablesOfVersion(Database& db, int version);
