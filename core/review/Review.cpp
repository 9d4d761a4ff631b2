// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Review.h"

#include "core/drill/OperationTable.h"

#include <algorithm>
#include <utility>

namespace {

// The run of quick, clean answers that doubles the rest up to the longest: 2^5 = 32 days.
constexpr std::ptrdiff_t longestRun = 5;
// The shift count here and the limit in the header say the same thing twice, so changing one
// without the other must not compile: 1 << 5 = 32.
static_assert(std::int64_t{1} << longestRun == longestRestDays);
// reviewDay can count no more clean answers than it is handed. If the record were asked for fewer
// than five, a run of five could never show and the longest rest would be out of reach.
static_assert(attemptsForReview >= static_cast<std::size_t>(longestRun));

// The due facts of each operation, taken the longest overdue first across them all.
std::vector<std::vector<Fact>> longestOverdue(const std::vector<OperationReview>& reviews, std::size_t most)
{
    // Both run parallel to `reviews`: taken[i] holds what operation i has given, next[i] the place
    // of its first fact not yet taken. This merge relies on each `due` being sorted by day
    // already.
    std::vector<std::vector<Fact>> taken(reviews.size());
    std::vector<std::size_t> next(reviews.size(), 0);
    for (std::size_t count = 0; count < most; ++count) {
        std::optional<std::size_t> pick;
        for (std::size_t i = 0; i < reviews.size(); ++i) {
            if (next[i] >= reviews[i].due.size())
                continue;
            const std::int64_t day = reviews[i].due[next[i]].day;
            // Worked out at each call because `pick` moves during the scan. It reads through
            // `pick`, so it may only be called once that is set, which is why the test below asks
            // !pick first. With day and count both equal, the earlier operation stays picked.
            const auto pickedDay = [&] { return reviews[*pick].due[next[*pick]].day; };
            // Overdue longest first; on a tie, the operation that has had fewest so far.
            if (!pick || day < pickedDay() || (day == pickedDay() && taken[i].size() < taken[*pick].size()))
                pick = i;
        }
        // Every list has run out before `most` was reached.
        if (!pick)
            break;
        taken[*pick].push_back(reviews[*pick].due[next[*pick]].fact);
        ++next[*pick];
    }
    return taken;
}

} // namespace

// Example: answers that were clean, slow, clean, clean end in a run of 2, so the rest is 1 << 2 =
// 4 days, and a last answer on local day 20000 makes the fact due from day 20004.
std::optional<std::int64_t> reviewDay(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold,
                                      const TimeZone& zone)
{
    if (attempts.empty())
        return std::nullopt;
    // Searched from the newest answer backwards: the distance to the first one that was slow or
    // wrong is the length of the run. When there is none, the distance is the number of attempts.
    const auto cleanRun =
        std::find_if(attempts.rbegin(), attempts.rend(),
                     [threshold](const Attempt& attempt) { return !quickAndClean(attempt, threshold); }) -
        attempts.rbegin();
    // Capped before the shift, so a longer run still gives 32 days. A run of 0 gives 1 day.
    const std::int64_t rest = std::int64_t{1} << std::min(cleanRun, longestRun);
    return localDay(zone, attempts.back().answeredAtUtcMs) + rest;
}

OperationReview operationReview(std::string_view operation, const std::map<Fact, std::vector<Attempt>>& attempts,
                                std::chrono::milliseconds threshold, const TimeZone& zone, std::int64_t today,
                                const TableSet& tables)
{
    OperationReview review{std::string(operation), {}};
    for (const auto& [fact, factAttempts] : attempts) {
        if (!inTables(fact, tables))
            continue;
        // A fact without attempts has no day and is left out; one whose day is today is already
        // due.
        if (const std::optional<std::int64_t> day = reviewDay(factAttempts, threshold, zone); day && *day <= today)
            review.due.push_back({fact, *day});
    }
    // The map's order breaks ties, so the same record always gives the same review.
    std::stable_sort(review.due.begin(), review.due.end(),
                     [](const DueFact& a, const DueFact& b) { return a.day < b.day; });
    return review;
}

std::vector<OperationReview> reviewsToday(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                                          std::int64_t nowUtcMs)
{
    // Read once, so that all the operations are judged against the same day.
    const std::int64_t today = localDay(zone, nowUtcMs);
    std::vector<OperationReview> reviews;
    for (const Operation& operation : allOperations()) {
        // The record is asked by sign, while the review and the tables go by token.
        const std::string sign(operation.sign);
        reviews.push_back(operationReview(operation.token, record.latestAttempts(player.id, sign, attemptsForReview),
                                          player.fluencyThreshold, zone, today,
                                          tablesFor(player, operation.token)));
    }
    return reviews;
}

std::size_t dueCount(const std::vector<OperationReview>& reviews)
{
    std::size_t count = 0;
    for (const OperationReview& review : reviews)
        count += review.due.size();
    return count;
}

ReviewRound reviewRound(const std::vector<OperationReview>& reviews)
{
    const std::vector<std::vector<Fact>> taken = longestOverdue(reviews, reviewedAtMost);
    std::vector<std::size_t> order(reviews.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts places in `reviews`, not the lists themselves, so an index still fits both `reviews`
    // and `taken`. Operations with equally many facts keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&taken](std::size_t a, std::size_t b) { return taken[a].size() > taken[b].size(); });
    ReviewRound round;
    // The empty test must come first, as front() needs an element. If even the fullest operation
    // gave nothing, nothing is due, and the round stays blank.
    if (order.empty() || taken[order.front()].empty())
        return round;
    round.operation = reviews[order.front()].operation;
    // The operations take turns, so that a child switches between them rather than doing one
    // and then the next: mixed practice holds better.
    for (std::size_t turn = 0; turn < taken[order.front()].size(); ++turn) {
        // Example: with 3, 2 and 1 facts taken from A, B and C, the turns give A B C, A B, A. The
        // first in `order` has the most, so its size bounds the turns.
        for (const std::size_t i : order) {
            if (turn < taken[i].size())
                round.facts.push_back(taken[i][turn]);
        }
    }
    return round;
}

// The day a drill started counts, not the day it ended: a review begun before midnight and
// finished after it belongs to the earlier day.
bool reviewDoneToday(const std::vector<DrillSummary>& drills, const TimeZone& zone, std::int64_t nowUtcMs)
{
    const std::int64_t today = localDay(zone, nowUtcMs);
    return std::any_of(drills.begin(), drills.end(), [&](const DrillSummary& drill) {
        return drill.start.kind == DrillKind::Review && drill.finished &&
               localDay(zone, drill.start.startedUtcMs) == today;
    });
}
