// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Every answer of a player as CSV (RFC 4180: a header row, lines ended by CR LF, a field with a
// comma, a quote or a line break quoted, its quotes doubled). The columns are for a
// spreadsheet, not for people, so they are not translated: times in ISO 8601 as the user's clock
// showed them, with their offset from UTC (so an evening's drill is on its own day and a script
// still has the exact instant), and seconds.

// Writes the CSV a line at a time, so that years of answers never stand in memory at once: the
// header as it is made, then one line for each answer given to row().
class CsvWriter
{
public:
    using Sink = std::function<void(std::string_view)>;

    // `drills` the player's, which the answers' lines name; times in `zone`.
    CsvWriter(const Player& player, const std::vector<DrillSummary>& drills, const TimeZone& zone, Sink sink);
    // The same for a child of a class: each line has the child's UUID in the class after the
    // name, which tells the child apart on every computer of the class and after a rename. The
    // header only with `header`, so the children of a class follow each other under one.
    CsvWriter(const Player& player, const std::string& childUuid, const std::vector<DrillSummary>& drills,
              const TimeZone& zone, Sink sink, bool header);
    void row(const AnswerRow& answer);

private:
    CsvWriter(const Player& player, const std::string* childUuid, const std::vector<DrillSummary>& drills,
              const TimeZone& zone, Sink sink, bool header);

    // Asked for every answer, and a system's zone is slow to ask.
    RememberingZone m_zone;
    std::map<DrillId, std::string> m_drillFields; // a line's first fields, for an answer of the drill
    std::string m_noDrill;                        // the same for an answer whose drill is not known
    Sink m_sink;
    std::string m_line;
};

// The whole CSV as one text.
std::string csvExport(const Player& player, const std::vector<DrillSummary>& drills,
                      const std::vector<AnswerRow>& answers, const TimeZone& zone);

// One field as RFC 4180 writes it; one that a spreadsheet would take for a formula is led by '.
std::string csvField(std::string_view text);
// `fields` as csvField writes them, each followed by a comma; then the end of the line: its last
// comma made the line break.
void appendCsvFields(std::string& line, std::initializer_list<std::string> fields);
void endCsvLine(std::string& line);
