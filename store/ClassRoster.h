// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record's side of the class list: the children it has as the list gives them, and the
// list as the record last took it (table class_children, and the facts class_uuid, class_name,
// list_version, teachers).

#include "core/class/ClassList.h"
#include "core/record/ProgressRecord.h"
#include "core/record/UnicodeText.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Database;

// Every child of this record, with their UUID, sorted by name as a list holds them.
std::vector<ClassPlayer> localChildren(Database& db);

// Creates the list's children the record lacks and brings those it has up to date (name,
// settings, tables). A child whose name a child here already has is not created: their name is
// returned. Written in one transaction.
// Names are told apart as the record does with `unicode` (core/record/PlayerName.h); without it,
// by their letters with ASCII's case folded.
std::vector<std::string> applyClassList(Database& db, const ClassList& list, std::int64_t nowUtcMs,
                                        const UnicodeText* unicode);

// The list as the record keeps it, after it was written or applied.
void keepClassList(Database& db, const ClassList& list);
ClassList keptClassList(Database& db);

std::map<PlayerId, std::string> classChildren(Database& db);

// The class child `uuid` is the record's child `local` from now on: the rows of a child made
// from the list for them move to `local`, and all of local's answers are published anew.
bool joinChild(Database& db, PlayerId local, const std::string& uuid, const UnicodeText* unicode);

// Teachers as one fact: UUIDs separated by spaces.
std::vector<std::string> teachersFrom(const std::string& text);
std::string teachersText(const std::vector<std::string>& teachers);
