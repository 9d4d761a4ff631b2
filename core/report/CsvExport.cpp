// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/CsvExport.h"

#include "core/drill/NumberText.h"
#include "core/record/CalendarTime.h"

#include <initializer_list>
#include <utility>

namespace {

std::string seconds(std::chrono::milliseconds time)
{
    return decimalText(static_cast<double>(time.count()) / 1000.0, 3);
}

} // namespace

std::string csvField(std::string_view text)
{
    // A spreadsheet runs a cell that begins like a formula, so such a field is led by a quote
    // mark, which makes it text (OWASP's rule against CSV injection). The rule holds for every
    // field: only a name can begin so, since every number written here is 0 or more. A plus or
    // minus sign alone (the sign of a fact) computes nothing, so a script reads it as it is.
    const bool signAlone = text == "+" || text == "-";
    const bool looksLikeFormula =
        !text.empty() && !signAlone && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    // Appended rather than joined with +: GCC 12 at -O2 sees an overlap in the join that is not there.
    std::string field;
    field.reserve(text.size() + 1);
    if (looksLikeFormula)
        field += '\'';
    field.append(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

void appendCsvFields(std::string& line, std::initializer_list<std::string> fields)
{
    for (const std::string& field : fields)
        line.append(csvField(field)).append(1, ',');
}

void endCsvLine(std::string& line)
{
    line.back() = '\r';
    line += '\n';
}

CsvWriter::CsvWriter(const Player& player, const std::vector<DrillSummary>& drills, const TimeZone& zone, Sink sink)
    : CsvWriter(player, nullptr, drills, zone, std::move(sink), true)
{}

CsvWriter::CsvWriter(const Player& player, const std::string& childUuid, const std::vector<DrillSummary>& drills,
                     const TimeZone& zone, Sink sink, bool header)
    : CsvWriter(player, &childUuid, drills, zone, std::move(sink), header)
{}

CsvWriter::CsvWriter(const Player& player, const std::string* childUuid, const std::vector<DrillSummary>& drills,
                     const TimeZone& zone, Sink sink, bool header)
    : m_zone(zone)
    , m_sink(std::move(sink))
{
    // What a line says of its player and drill is the same for every answer of the drill, so it
    // is written once here rather than a million times over.
    std::string who;
    appendCsvFields(who, {player.name});
    if (childUuid)
        appendCsvFields(who, {*childUuid});
    m_noDrill = who;
    appendCsvFields(m_noDrill, {"", "", "", "", "", ""});
    for (const DrillSummary& drill : drills) {
        std::string& fields = m_drillFields[drill.id];
        fields = who;
        appendCsvFields(fields,
                        {isoLocal(m_zone, drill.start.startedUtcMs), drill.start.operation,
                         std::to_string(drill.start.topNumber), wentInOrder(drill.start) ? "in order" : "random",
                         drillKindToken(drill.start.kind), drill.finished ? "yes" : "no"});
    }
    if (!header)
        return;
    appendCsvFields(m_line, {"player"});
    if (childUuid)
        appendCsvFields(m_line, {"child_uuid"});
    appendCsvFields(m_line, {"drill_started_utc", "operation", "top_number", "order", "kind", "drill_finished",
                             "question", "answer", "wrong_answers", "seconds", "answered_utc", "helped"});
    endCsvLine(m_line);
    m_sink(m_line);
}

void CsvWriter::row(const AnswerRow& answer)
{
    const auto found = m_drillFields.find(answer.drill);
    m_line = found == m_drillFields.end() ? m_noDrill : found->second;
    const Fact& fact = answer.fact;
    appendCsvFields(m_line, {std::to_string(fact.a) + " " + fact.sign + " " + std::to_string(fact.b),
                             std::to_string(fact.answer), std::to_string(answer.attempt.wrongAnswers),
                             answeredRight(answer.attempt) ? seconds(answer.attempt.time) : std::string(),
                             isoLocal(m_zone, answer.attempt.answeredAtUtcMs), answer.attempt.helped ? "1" : "0"});
    endCsvLine(m_line);
    m_sink(m_line);
}

std::string csvExport(const Player& player, const std::vector<DrillSummary>& drills,
                      const std::vector<AnswerRow>& answers, const TimeZone& zone)
{
    std::string csv;
    CsvWriter writer(player, drills, zone, [&csv](std::string_view line) { csv += line; });
    for (const AnswerRow& answer : answers)
        writer.row(answer);
    return csv;
}
