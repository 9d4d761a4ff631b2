// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/ProgressRecord.h"

#include "core/drill/OperationTable.h"
#include "core/record/WallClock.h"

#include <algorithm>
#include <unordered_set>

// Turns drill kinds into text and back, supplies a recorder and a clock that do nothing, and gives
// ProgressRecord's narrower reads their default form. Those defaults rest on two reads that a
// store must supply, `attempts` and `answers`: they fetch the full list, then trim, count or
// filter it. drillAnswers goes through forEachAnswer, so a store that overrides the latter speeds
// up both. Trimming relies on the lists being oldest first, and an exception from a store's read
// passes straight through to the caller.
std::string drillKindToken(DrillKind kind)
{
    switch (kind) {
    case DrillKind::Practice:
        return "practice";
    case DrillKind::Review:
        return "review";
    case DrillKind::Check:
        return "check";
    case DrillKind::Tables:
        break;
    }
    return "tables";
}

// The match is exact, capitals included, so "Review" or an empty text reads as Tables. The four
// tokens written by drillKindToken come back as the kinds they were made from.
DrillKind drillKindFromToken(std::string_view token)
{
    if (token == "practice")
        return DrillKind::Practice;
    if (token == "review")
        return DrillKind::Review;
    if (token == "check")
        return DrillKind::Check;
    return DrillKind::Tables;
}

// An unknown operation token finds no operation and counts as not in order; that test must stand
// before the call to offersOrder.
bool wentInOrder(const DrillStart& start)
{
    const Operation* operation = findOperation(start.operation);
    return start.inOrder && start.kind == DrillKind::Tables && operation && operation->offersOrder();
}

DrillRecorder& noRecorder()
{
    // Built on the first call and kept until the program ends, so a RecorderSwitch can hold its
    // address from the start. Sharing it is harmless because it has no state.
    static NoRecorder recorder;
    return recorder;
}

const WallClock& stoppedWallClock()
{
    class Stopped final : public WallClock
    {
    public:
        std::int64_t nowUtcMs() const override { return 0; }
    };
    static const Stopped clock;
    return clock;
}

std::map<Fact, std::vector<Attempt>> ProgressRecord::latestAttempts(PlayerId player, const std::string& sign,
                                                                    std::size_t perFact) const
{
    std::map<Fact, std::vector<Attempt>> latest = attempts(player, sign);
    for (auto& [fact, list] : latest) {
        // The size test keeps `end() - perFact` from reaching before the start of a short list.
        // With 5 attempts and a `perFact` of 3, the first 2 go; with 3 or fewer, the list is left
        // whole.
        if (list.size() > perFact)
            list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(perFact));
    }
    return latest;
}

std::map<Fact, std::int64_t> ProgressRecord::attemptCounts(PlayerId player, const std::string& sign) const
{
    std::map<Fact, std::int64_t> counts;
    // The facts arrive in map order, so hinting at the end makes each insertion cheap.
    for (const auto& [fact, list] : attempts(player, sign))
        counts.emplace_hint(counts.end(), fact, static_cast<std::int64_t>(list.size()));
    return counts;
}

std::map<Fact, std::vector<Attempt>> ProgressRecord::attemptsSince(PlayerId player, const std::string& sign,
                                                                   std::int64_t sinceUtcMs, std::size_t before) const
{
    std::map<Fact, std::vector<Attempt>> since;
    for (auto& [fact, list] : attempts(player, sign)) {
        // Because the list is oldest first, everything from this attempt on belongs to the period.
        const auto first = std::find_if(list.begin(), list.end(), [sinceUtcMs](const Attempt& attempt) {
            return attempt.answeredAtUtcMs >= sinceUtcMs;
        });
        // A fact last answered before the period is left out altogether, earlier attempts
        // included.
        if (first == list.end())
            continue;
        // The step back is capped at what the list holds. If the first attempt in the period is at
        // index 4 and `before` is 2, the list is kept from index 2; if it is at index 1, from
        // index 0.
        const auto kept = first - std::min<std::ptrdiff_t>(first - list.begin(), static_cast<std::ptrdiff_t>(before));
        since.emplace_hint(since.end(), fact, std::vector<Attempt>(kept, list.end()));
    }
    return since;
}

std::map<Fact, FactStatus> factStatuses(const std::map<Fact, std::vector<Attempt>>& attempts,
                                        std::chrono::milliseconds threshold)
{
    std::map<Fact, FactStatus> statuses;
    for (const auto& [fact, list] : attempts)
        statuses.emplace_hint(statuses.end(), fact, factStatus(list, threshold));
    return statuses;
}

void ProgressRecord::forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const
{
    for (const AnswerRow& answer : answers(player))
        take(answer);
}

std::vector<AnswerRow> ProgressRecord::drillAnswers(const std::vector<DrillSummary>& drills) const
{
    // Grouping by player means each player's answers are read once, however many of their drills
    // are wanted. A drill listed twice is still returned once.
    std::map<PlayerId, std::unordered_set<DrillId>> wanted;
    for (const DrillSummary& drill : drills)
        wanted[drill.start.player].insert(drill.id);
    std::vector<AnswerRow> found;
    for (const auto& entry : wanted) {
        const std::unordered_set<DrillId>& theirs = entry.second; // a name a lambda can capture
        // The result runs player by player in order of id, not in the order of `drills`.
        forEachAnswer(entry.first, [&found, &theirs](const AnswerRow& answer) {
            if (theirs.contains(answer.drill))
                found.push_back(answer);
        });
    }
    return found;
}
