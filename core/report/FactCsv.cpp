// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/FactCsv.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/OperationTable.h"
#include "core/report/CsvExport.h"
#include "core/review/Review.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace {

// The latest attempts a line tells of: the last three, oldest first.
std::span<const Attempt> latestThree(const std::vector<Attempt>& attempts)
{
    // Asking a span for more elements than it has is undefined, so the count is capped: two
    // attempts give both. The result views the caller's vector and must not outlive it.
    const std::size_t count = std::min(attempts.size(), attemptsForStatus);
    return std::span<const Attempt>(attempts).last(count);
}

} // namespace

std::string_view statusToken(FactStatus status)
{
    // NotYetAsked shares the final return with a value outside the enumerators, so a token always
    // comes back.
    switch (status) {
    case FactStatus::Fluent:
        return "fluent";
    case FactStatus::Slow:
        return "slow";
    case FactStatus::Missed:
        return "missed";
    case FactStatus::NotYetAsked:
        break;
    }
    return "not asked";
}

// The zone is kept by reference and must outlive the writer. The header's columns must match, in
// number and order, the fields player() appends, including the optional UUID after the name.
FactCsvWriter::FactCsvWriter(const TimeZone& zone, Sink sink, bool childUuids)
    : m_zone(zone)
    , m_sink(std::move(sink))
    , m_childUuids(childUuids)
{
    appendCsvFields(m_line, {"player"});
    if (m_childUuids)
        appendCsvFields(m_line, {"child_uuid"});
    appendCsvFields(m_line, {"fact", "a", "sign", "b", "answer", "status", "attempts", "last_seen",
                             "latest_quick_and_clean", "latest_attempts", "next_review"});
    endCsvLine(m_line);
    m_sink(m_line);
}

void FactCsvWriter::player(const ProgressRecord& record, const Player& player, const std::string& childUuid)
{
    // The leading fields are the same on each of the player's lines, so they are built once and
    // copied into each.
    std::string who;
    appendCsvFields(who, {player.name});
    if (m_childUuids)
        appendCsvFields(who, {childUuid});
    for (const Operation& operation : allOperations()) {
        const std::string sign(operation.sign);
        // Enough attempts for the review day, which reads further back than the status.
        const std::map<Fact, std::vector<Attempt>> latest =
            record.latestAttempts(player.id, sign, std::max(attemptsForReview, attemptsForStatus));
        // Counted separately because the attempts read above are capped and cannot give the total.
        const std::map<Fact, std::int64_t> counts = record.attemptCounts(player.id, sign);
        const TableSet& tables = tablesFor(player, operation.token);
        for (const auto& [fact, attempts] : latest) {
            // The line below reads attempts.back(), which needs at least one attempt.
            if (attempts.empty())
                continue;
            const std::span<const Attempt> three = latestThree(attempts);
            const auto quick = std::count_if(three.begin(), three.end(), [&player](const Attempt& attempt) {
                return quickAndClean(attempt, player.fluencyThreshold);
            });
            // When no count is found, the number of attempts loaded stands in for it.
            const auto counted = counts.find(fact);
            // A fact outside the tables set for the child never comes back, as in the grid.
            const std::optional<std::int64_t> review =
                inTables(fact, tables) ? reviewDay(attempts, player.fluencyThreshold, m_zone) : std::nullopt;
            const std::string a = std::to_string(fact.a);
            const std::string b = std::to_string(fact.b);
            const std::string answer = std::to_string(fact.answer);
            // Assigning drops the previous line, or the header, before the new fields are added.
            m_line = who;
            // With ten attempts counted and two of the last three quick, the fields read 10 for
            // attempts, 2 for quick and 3 for latest. The review day is a day number, multiplied
            // into milliseconds for isoDate.
            appendCsvFields(m_line,
                            {a + " " + fact.sign + " " + b + " = " + answer, a, fact.sign, b, answer,
                             std::string(statusToken(factStatus(attempts, player.fluencyThreshold))),
                             std::to_string(counted == counts.end() ? std::ssize(attempts) : counted->second),
                             isoLocal(m_zone, attempts.back().answeredAtUtcMs), std::to_string(quick),
                             std::to_string(three.size()), review ? isoDate(*review * msPerDay) : std::string()});
            endCsvLine(m_line);
            // The sink gets a view of a buffer the next line overwrites, so it must copy what it
            // keeps.
            m_sink(m_line);
        }
    }
}

std::string factCsv(const ProgressRecord& record, const Player& player, const TimeZone& zone)
{
    std::string csv;
    // The sink appends to csv by reference, starting with the header during construction, so csv
    // has to be declared first. A player with no attempts yields the header alone.
    FactCsvWriter writer(zone, [&csv](std::string_view line) { csv += line; });
    writer.player(record, player);
    return csv;
}
