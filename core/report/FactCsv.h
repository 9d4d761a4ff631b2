// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"

#include <functional>
#include <string>
#include <string_view>

// Where a child stands with each fact they have been asked, one line a fact, as CSV for a
// spreadsheet or a script (RFC 4180, written as the answers' CSV is, its words not translated):
// the fact as the drill showed it and its parts for sorting, its status, how often it was asked,
// when last (local time with its offset), how many of its latest three attempts were quick and
// clean and how many latest attempts there were (up to three), and the local day it comes back
// in a review (empty when it does not). The facts of all four operations, in the order the
// choice screen shows them, each operation's facts by their numbers.

class FactCsvWriter
{
public:
    using Sink = std::function<void(std::string_view)>;

    // With `childUuids`, each line has the child's UUID in the class after the name. The header
    // is written at once.
    FactCsvWriter(const TimeZone& zone, Sink sink, bool childUuids = false);

    // Every fact the player was asked, read through the record's per-fact reads (a few seeks a
    // fact, whatever years of answers lie behind it). `childUuid` with childUuids only.
    void player(const ProgressRecord& record, const Player& player, const std::string& childUuid = {});

private:
    const TimeZone& m_zone;
    Sink m_sink;
    bool m_childUuids;
    std::string m_line;
};

// The whole CSV of one player as one text.
std::string factCsv(const ProgressRecord& record, const Player& player, const TimeZone& zone);

// "fluent", "slow", "missed", "not asked": how the CSV writes a status, in every language.
std::string_view statusToken(FactStatus status);
