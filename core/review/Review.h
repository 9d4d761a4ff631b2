// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Practice that comes back: a fact that is missed or slow returns for review after a rest that
// doubles with each quick, clean answer at the end of its attempts (1 day, 2, 4, 8...), counted
// in calendar days of the user's time zone, so a fact answered late in the evening is due again
// the next morning. A fact that becomes fluent leaves review.

struct Player;
class ProgressRecord;
class RandomSource;

// The local day (days since 1970-01-01) from which a fact is due, or nothing when it needs no
// review: fluent, or never asked. `attempts` oldest first.
std::optional<std::int64_t> reviewDay(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold,
                                      const TimeZone& zone);

// What one operation holds for today's review.
struct OperationReview
{
    std::string operation;    // its token
    std::vector<Fact> due;    // the longest overdue first
    std::vector<Fact> fluent; // those a review mixes in
};

// One operation's review on the local day `today`, `attempts` as the record gives them for its sign.
OperationReview operationReview(std::string_view operation, const std::map<Fact, std::vector<Attempt>>& attempts,
                                std::chrono::milliseconds threshold, const TimeZone& zone, std::int64_t today);

// Every operation's review for the player at `nowUtcMs`, in the order the choice screen shows them.
std::vector<OperationReview> reviewsToday(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                                          std::int64_t nowUtcMs);

// How many facts are due in all.
std::size_t dueCount(const std::vector<OperationReview>& reviews);

inline constexpr std::size_t reviewedAtMost = 10;  // due facts in one review
inline constexpr std::size_t fluentPerDueFact = 2; // fluent facts mixed in for each

// A review as it is asked.
struct ReviewRound
{
    std::string operation;   // its token; empty when nothing is due
    std::vector<Fact> facts; // in the order they are asked

    bool operator==(const ReviewRound&) const = default;
};

// The review of the operation with the most facts due (ties go to the first in the choice
// screen's order; the rest wait for another day): its longest overdue facts, up to
// `reviewedAtMost`, each with up to `fluentPerDueFact` fluent facts of the same operation drawn
// at random, all in random order.
ReviewRound reviewRound(const std::vector<OperationReview>& reviews, RandomSource& random);
