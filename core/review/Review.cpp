// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Review.h"

#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "core/drill/RandomSource.h"
#include "core/record/ProgressRecord.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The longest rest counted: past 2^30 days a fact would come back after the calendar ends anyway.
constexpr std::ptrdiff_t longestStreak = 30;

// Moves a random one of the facts from `from` to the end of `to`.
void drawInto(std::vector<Fact>& from, std::vector<Fact>& to, RandomSource& random)
{
    const int last = static_cast<int>(from.size()) - 1;
    const auto at = from.begin() + random.pickBetween(0, last);
    to.push_back(std::move(*at));
    from.erase(at);
}

} // namespace

std::optional<std::int64_t> reviewDay(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold,
                                      const TimeZone& zone)
{
    const FactStatus status = factStatus(attempts, threshold);
    if (status != FactStatus::Missed && status != FactStatus::Slow)
        return std::nullopt;
    const auto cleanRun =
        std::find_if(attempts.rbegin(), attempts.rend(),
                     [threshold](const Attempt& attempt) { return !quickAndClean(attempt, threshold); }) -
        attempts.rbegin();
    const std::int64_t rest = std::int64_t{1} << std::min(cleanRun, longestStreak);
    return localDay(zone, attempts.back().answeredAtUtcMs) + rest;
}

OperationReview operationReview(std::string_view operation, const std::map<Fact, std::vector<Attempt>>& attempts,
                                std::chrono::milliseconds threshold, const TimeZone& zone, std::int64_t today)
{
    OperationReview review{std::string(operation), {}, {}};
    std::vector<std::pair<std::int64_t, Fact>> due;
    for (const auto& [fact, factAttempts] : attempts) {
        if (factStatus(factAttempts, threshold) == FactStatus::Fluent) {
            review.fluent.push_back(fact);
        } else if (const std::optional<std::int64_t> day = reviewDay(factAttempts, threshold, zone);
                   day && *day <= today) {
            due.emplace_back(*day, fact);
        }
    }
    // The map's order breaks ties, so the same record always gives the same review.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [day, fact] : due)
        review.due.push_back(std::move(fact));
    return review;
}

std::vector<OperationReview> reviewsToday(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                                          std::int64_t nowUtcMs)
{
    const std::int64_t today = localDay(zone, nowUtcMs);
    std::vector<OperationReview> reviews;
    for (const Operation& operation : allOperations()) {
        const std::string sign(operation.sign);
        reviews.push_back(operationReview(operation.token, record.latestAttempts(player.id, sign, attemptsForStatus),
                                          player.fluencyThreshold, zone, today));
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

ReviewRound reviewRound(const std::vector<OperationReview>& reviews, RandomSource& random)
{
    const OperationReview* chosen = nullptr;
    for (const OperationReview& review : reviews) {
        if (!review.due.empty() && (!chosen || review.due.size() > chosen->due.size()))
            chosen = &review;
    }
    if (!chosen)
        return {};
    const std::size_t dueAsked = std::min(chosen->due.size(), reviewedAtMost);
    std::vector<Fact> picked(chosen->due.begin(), chosen->due.begin() + static_cast<std::ptrdiff_t>(dueAsked));
    std::vector<Fact> fluent = chosen->fluent;
    for (std::size_t i = 0; i < dueAsked * fluentPerDueFact && !fluent.empty(); ++i)
        drawInto(fluent, picked, random);
    ReviewRound round{chosen->operation, {}};
    while (!picked.empty())
        drawInto(picked, round.facts, random);
    return round;
}
