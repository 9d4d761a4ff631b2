// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CsvExport.h"

#include "core/CalendarTime.h"
#include "core/NumberText.h"

#include <initializer_list>
#include <map>

namespace {

std::string seconds(std::chrono::milliseconds time)
{
    return decimalText(static_cast<double>(time.count()) / 1000.0, 3);
}

void appendRow(std::string& csv, std::initializer_list<std::string> fields)
{
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            csv += ',';
        csv += csvField(field);
        first = false;
    }
    csv += "\r\n";
}

} // namespace

std::string csvField(std::string_view text)
{
    // A spreadsheet runs a cell that begins like a formula, so such a field is led by a quote
    // mark, which makes it text (OWASP's rule against CSV injection). The rule holds for every
    // field: only a name can begin so, since every number written here is 0 or more.
    const bool looksLikeFormula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const std::string field = (looksLikeFormula ? "'" : "") + std::string(text);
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

std::string csvExport(const Player& player, const std::vector<DrillSummary>& drills,
                      const std::vector<AnswerRow>& answers)
{
    std::map<DrillId, const DrillSummary*> drillById;
    for (const DrillSummary& drill : drills)
        drillById[drill.id] = &drill;

    std::string csv;
    appendRow(csv, {"player", "drill_started_utc", "operation", "top_number", "order", "kind", "drill_finished",
                    "question", "answer", "wrong_answers", "seconds", "answered_utc"});
    for (const AnswerRow& row : answers) {
        const auto found = drillById.find(row.drill);
        const DrillSummary* drill = found == drillById.end() ? nullptr : found->second;
        const Fact& fact = row.fact;
        appendRow(csv, {player.name, drill ? isoUtc(drill->start.startedUtcMs) : std::string(),
                        drill ? drill->start.operation : std::string(),
                        drill ? std::to_string(drill->start.topNumber) : std::string(),
                        drill ? (wentInOrder(drill->start) ? "in order" : "random") : std::string(),
                        drill ? drillKindToken(drill->start.kind) : std::string(),
                        drill ? (drill->finished ? "yes" : "no") : std::string(),
                        std::to_string(fact.a) + " " + fact.sign + " " + std::to_string(fact.b),
                        std::to_string(fact.answer), std::to_string(row.attempt.wrongAnswers),
                        answeredRight(row.attempt) ? seconds(row.attempt.time) : std::string(),
                        isoUtc(row.attempt.answeredAtUtcMs)});
    }
    return csv;
}
