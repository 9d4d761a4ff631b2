// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CsvExport.h"

#include "core/CalendarTime.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

std::string seconds(std::chrono::milliseconds time)
{
    char text[32];
    // Three decimals keep every millisecond: 1500 ms is 1.5 s and is written with two trailing
    // zeros.
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(time.count()) / 1000.0);
    return text;
}

// Appends to whatever `line` already holds, so a caller that reuses the string must clear it
// first. Fields come in raw; quoting happens here and must not be done twice.
void appendRow(std::string& line, std::initializer_list<std::string> fields)
{
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            line += ',';
        line += csvField(field);
        first = false;
    }
    line += "\r\n";
}

} // namespace

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // The whole field goes between quotes and each quote inside is doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

CsvWriter::CsvWriter(const Player& player, const std::vector<DrillSummary>& drills, Sink sink)
    : m_player(player)
    , m_sink(std::move(sink))
{
    // Indexed by id, so that row() can find the drill of an answer without searching the list each
    // time.
    for (const DrillSummary& drill : drills)
        m_drills.emplace(drill.id, drill);
    appendRow(m_line, {"player", "drill_started_utc", "operation", "top_number", "order", "kind", "drill_finished",
                       "question", "answer", "wrong_answers", "seconds", "answered_utc"});
    // The header leaves from the constructor, so the sink must be ready by then, and an export
    // without answers still has its header line.
    m_sink(m_line);
}

void CsvWriter::row(const AnswerRow& answer)
{
    const auto found = m_drills.find(answer.drill);
    // An answer whose drill is not in the list is still written, with its six drill columns empty.
    const DrillSummary* drill = found == m_drills.end() ? nullptr : &found->second;
    const Fact& fact = answer.fact;
    // The string still holds the header or the previous row, which would otherwise be sent again.
    m_line.clear();
    // The order and number of these fields must match the header in the constructor, which names
    // the same twelve columns.
    appendRow(m_line, {m_player.name, drill ? isoUtc(drill->start.startedUtcMs) : std::string(),
                       drill ? drill->start.operation : std::string(),
                       drill ? std::to_string(drill->start.topNumber) : std::string(),
                       drill ? (drill->start.inOrder ? "in order" : "random") : std::string(),
                       drill ? drillKindToken(drill->start.kind) : std::string(),
                       drill ? (drill->finished ? "yes" : "no") : std::string(),
                       std::to_string(fact.a) + " " + fact.sign + " " + std::to_string(fact.b),
                       std::to_string(fact.answer), std::to_string(answer.attempt.wrongAnswers),
                       seconds(answer.attempt.time), isoUtc(answer.attempt.answeredAtUtcMs)});
    m_sink(m_line);
}

std::string csvExport(const Player& player, const std::vector<DrillSummary>& drills,
                      const std::vector<AnswerRow>& answers)
{
    std::string csv;
    // The writer reuses its line for the next row, so the text is copied into `csv` as it arrives.
    CsvWriter writer(player, drills, [&csv](std::string_view line) { csv += line; });
    for (const AnswerRow& answer : answers)
        writer.row(answer);
    return csv;
}
