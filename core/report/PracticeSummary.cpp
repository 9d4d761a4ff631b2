// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/PracticeSummary.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/OperationTable.h"
#include "core/record/FluencyGrid.h"
#include "core/report/DrillRowText.h"
#include "core/review/Growth.h"
#include "core/review/Review.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>

using namespace std::chrono_literals;

namespace {

using AttemptsByFact = std::map<Fact, std::vector<Attempt>>;

// How many times a drill begun since `sinceUtcMs` could have asked one fact of `operation`: once
// in each of its drills, and in each review (of any operation's facts). Seldom more.
std::size_t askedAtMost(const std::vector<DrillSummary>& drills, std::string_view operation, std::int64_t sinceUtcMs)
{
    std::size_t asked = 0;
    for (const DrillSummary& drill : drills) {
        if (drill.start.startedUtcMs < sinceUtcMs)
            break; // newest first
        asked += drill.start.operation == operation || drill.start.kind == DrillKind::Review ? 1 : 0;
    }
    return asked;
}

// Each fact's every attempt since `sinceUtcMs`, and at least a standing's worth before it. One
// read of the latest attempts, as the grids make, as deep as the drills since then suggest;
// read deeper again only for a fact asked more often than that.
AttemptsByFact attemptsReachingBack(const ProgressRecord& record, PlayerId player, const Operation& operation,
                                    const std::vector<DrillSummary>& drills, std::int64_t sinceUtcMs)
{
    // The grids of now read a fact's review day from as many attempts as the review does.
    static_assert(2 * attemptsForStatus >= attemptsForReview);
    const std::string sign(operation.sign);
    std::size_t perFact =
        attemptsForStatus + std::max<std::size_t>(attemptsForStatus, askedAtMost(drills, operation.token, sinceUtcMs));
    while (true) {
        AttemptsByFact found = record.latestAttempts(player, sign, perFact);
        const bool reachesBack = std::all_of(found.begin(), found.end(), [perFact, sinceUtcMs](const auto& entry) {
            const std::vector<Attempt>& attempts = entry.second;
            return attempts.size() < perFact || attempts[attemptsForStatus - 1].answeredAtUtcMs < sinceUtcMs;
        });
        if (reachesBack)
            return found;
        perFact *= 2;
    }
}

AttemptsByFact answeredBefore(const AttemptsByFact& attempts, std::int64_t utcMs)
{
    AttemptsByFact before;
    for (const auto& [fact, list] : attempts) {
        const auto end = std::partition_point(
            list.begin(), list.end(), [utcMs](const Attempt& attempt) { return attempt.answeredAtUtcMs < utcMs; });
        if (end != list.begin())
            before.emplace_hint(before.end(), fact, std::vector<Attempt>(list.begin(), end));
    }
    return before;
}

int fluentInTables(const FluencyGrid& grid)
{
    int fluent = 0;
    for (const auto& row : grid.rows)
        fluent += static_cast<int>(std::count_if(row.begin(), row.end(), [](const GridCell& cell) {
            return cell.practised && cell.status == FactStatus::Fluent;
        }));
    return fluent;
}

int factsInTables(const FluencyGrid& grid)
{
    int facts = 0;
    for (const auto& row : grid.rows)
        facts += static_cast<int>(
            std::count_if(row.begin(), row.end(), [](const GridCell& cell) { return cell.practised; }));
    return facts;
}

// What the summary reads of one operation practised.
struct OperationRead
{
    FluencyGrid now;
    AttemptsByFact attempts;
};

// The time a drill took. One that never ended (under way, or cut off) holds no time of its own:
// it counts until its last answer, the last one given before the next drill began.
std::chrono::milliseconds drillTime(const DrillSummary& drill, std::int64_t nextStartUtcMs,
                                    const std::vector<std::int64_t>& answerTimes)
{
    if (drill.closed)
        return std::max(drill.time, 0ms);
    const auto after = std::lower_bound(answerTimes.begin(), answerTimes.end(), nextStartUtcMs);
    if (after == answerTimes.begin() || *(after - 1) < drill.start.startedUtcMs)
        return 0ms;
    return std::chrono::milliseconds(*(after - 1) - drill.start.startedUtcMs);
}

void addDrillTimes(PracticeSummary& summary, const std::vector<DrillSummary>& drills,
                   const std::vector<std::int64_t>& answerTimes, const TimeZone& zone)
{
    const std::int64_t first = summary.days.front().day;
    std::int64_t nextStart = std::numeric_limits<std::int64_t>::max();
    for (const DrillSummary& drill : drills) {
        const std::int64_t at = localDay(zone, drill.start.startedUtcMs) - first;
        if (at >= 0 && at < summaryDays)
            summary.days[static_cast<std::size_t>(at)].time += drillTime(drill, nextStart, answerTimes);
        nextStart = drill.start.startedUtcMs;
    }
    for (const PracticeDay& day : summary.days) {
        summary.daysPractised += day.time > 0ms ? 1 : 0;
        summary.timePractised += day.time;
    }
}

// The same thing to practise: 7 × 8 and 8 × 7, 3 + 4 and 4 + 3, 56 ÷ 8 and 56 ÷ 7, 12 − 5 and 12 − 7.
Fact twinOf(const Fact& fact)
{
    const Operation* operation = findOperationBySign(fact.sign);
    if (operation && operation->drawsAnswers)
        return {fact.a, fact.sign, fact.answer, fact.b};
    return {fact.b, fact.sign, fact.a, fact.answer};
}

// What would help most, the first most: a missed fact before a slow one before one due for
// review. Among missed and slow facts, the one answered most recently first (fresh in the mind,
// and what the child is working on now); among due ones, the longest overdue first. Only facts
// in the child's tables, of operations practised; a fact's twin in the other order is never named
// beside it.
std::vector<Fact> factsToPractise(const std::vector<OperationRead>& operations)
{
    struct Candidate
    {
        Fact fact;
        int rank = 0;         // 0 missed, 1 slow, 2 due
        std::int64_t key = 0; // smaller first
    };
    std::vector<Candidate> candidates;
    for (const OperationRead& read : operations) {
        for (const auto& row : read.now.rows) {
            for (const GridCell& cell : row) {
                if (!cell.practised)
                    continue;
                const auto found = read.attempts.find(cell.fact);
                const std::int64_t lastAnswered =
                    found == read.attempts.end() || found->second.empty() ? 0 : found->second.back().answeredAtUtcMs;
                if (cell.status == FactStatus::Missed)
                    candidates.push_back({cell.fact, 0, -lastAnswered});
                else if (cell.status == FactStatus::Slow)
                    candidates.push_back({cell.fact, 1, -lastAnswered});
                else if (cell.due)
                    candidates.push_back({cell.fact, 2, cell.reviewDay.value_or(0)});
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.rank, a.key) < std::tie(b.rank, b.key);
    });
    std::vector<Fact> chosen;
    std::set<Fact> named;
    for (const Candidate& candidate : candidates) {
        if (chosen.size() == nextToPractiseAtMost)
            break;
        if (named.contains(candidate.fact) || named.contains(twinOf(candidate.fact)))
            continue;
        named.insert(candidate.fact);
        chosen.push_back(candidate.fact);
    }
    return chosen;
}

} // namespace

std::int64_t dayStartUtcMs(const TimeZone& zone, std::int64_t day)
{
    // No offset is a day or more, so the day begins within a day of its midnight in UTC. The
    // search finds it wherever daylight saving moves it, even where a change skips midnight.
    std::int64_t before = day * msPerDay - msPerDay; // still in an earlier day
    std::int64_t from = day * msPerDay + msPerDay;   // already in the day or a later one
    while (from - before > 1) {
        const std::int64_t middle = before + (from - before) / 2;
        (localDay(zone, middle) >= day ? from : before) = middle;
    }
    return from;
}

PracticeSummary practiceSummary(const ProgressRecord& record, const Player& player,
                                const std::vector<DrillSummary>& drills, const TimeZone& zone, std::int64_t nowUtcMs)
{
    PracticeSummary summary;
    const std::int64_t today = localDay(zone, nowUtcMs);
    for (std::int64_t day = today - summaryDays + 1; day <= today; ++day)
        summary.days.push_back({day, 0ms});
    const std::int64_t since = dayStartUtcMs(zone, summary.days.front().day);

    std::set<std::string, std::less<>> drilled;
    for (const DrillSummary& drill : drills)
        drilled.insert(drill.start.operation);

    std::vector<OperationRead> reads;
    std::vector<std::int64_t> answerTimes; // of the summary's days, in every operation
    for (const Operation& operation : allOperations()) {
        AttemptsByFact attempts = attemptsReachingBack(record, player.id, operation, drills, since);
        for (const auto& [fact, list] : attempts) {
            for (const Attempt& attempt : list) {
                if (attempt.answeredAtUtcMs >= since)
                    answerTimes.push_back(attempt.answeredAtUtcMs);
            }
        }
        // A review is recorded under one operation but may ask facts of all four.
        if (attempts.empty() && !drilled.contains(operation.token))
            continue;
        const TableSet& tables = tablesFor(player, operation.token);
        const int top = gridTopNumber(drills, operation.token);
        FluencyGrid now = fluencyGrid(operation.token, top, attempts, player.fluencyThreshold, zone, nowUtcMs, tables);
        const FluencyGrid before = fluencyGrid(operation.token, top, answeredBefore(attempts, since),
                                               player.fluencyThreshold, zone, since, tables);
        summary.operations.push_back(
            {std::string(operation.token), fluentInTables(now), fluentInTables(before), factsInTables(now)});
        reads.push_back({std::move(now), std::move(attempts)});
    }
    std::sort(answerTimes.begin(), answerTimes.end());
    addDrillTimes(summary, drills, answerTimes, zone);
    summary.nextToPractise = factsToPractise(reads);
    return summary;
}

std::string practisedTimeText(std::chrono::milliseconds time, const Wording& wording)
{
    const long long minutes = std::max<long long>(time > 0ms ? 1 : 0, (time.count() + 30'000) / 60'000);
    if (minutes < 60)
        return wording.counted(Words::Minutes, minutes);
    if (minutes % 60 == 0)
        return wording.counted(Words::Hours, minutes / 60);
    return fill(wording.text(Words::HoursAndMinutes),
                {wording.counted(Words::Hours, minutes / 60), wording.counted(Words::Minutes, minutes % 60)});
}

std::string practisedDaysText(const PracticeSummary& summary, const Wording& wording)
{
    if (summary.daysPractised == 0)
        return wording.text(Words::SummaryNotPractised);
    return fill(wording.counted(Words::SummaryPractised, summary.daysPractised),
                {practisedTimeText(summary.timePractised, wording)});
}

std::string growthText(const OperationGrowth& growth, const Wording& wording)
{
    return fill(wording.counted(Words::SummaryFluent, growth.fluentNow),
                {tableName(growth.operation, wording), std::to_string(growth.fluentBefore)});
}

std::string nextToPractiseText(const PracticeSummary& summary, const Wording& wording)
{
    if (summary.nextToPractise.empty())
        return wording.text(Words::SummaryNothingNext);
    // Each fact kept on one line where the sentence wraps.
    std::vector<std::string> facts;
    for (const Fact& fact : summary.nextToPractise) {
        std::string text = factText(fact);
        for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at))
            text.replace(at, 1, "\u00a0");
        facts.push_back(std::move(text));
    }
    return fill(wording.text(Words::SummaryNext), {joinedList(facts, wording)});
}

std::vector<std::string> statusLegend(const Player& player, const Wording& wording)
{
    const long long seconds = (player.fluencyThreshold.count() + 500) / 1000;
    return {fill(wording.text(Words::LegendFluent), {wording.counted(Words::Seconds, seconds)}),
            wording.text(Words::LegendSlow), wording.text(Words::LegendMissed), wording.text(Words::LegendNotYetAsked),
            fill(wording.text(Words::LegendDue), {dueMark})};
}
