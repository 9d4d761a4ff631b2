// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/ChosenTables.h"
#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Practice that comes back: every fact the child was asked returns after a rest that doubles
// with each quick, clean answer at the end of its attempts (1 day after a miss or a slow answer,
// then 2, 4, 8, 16, and 32 days at most), counted in calendar days of the user's time zone, so a
// fact answered late in the evening is due again the next morning. Fluent facts come back too,
// to be checked after their rest; one that slips starts again at a day.

inline constexpr int longestRestDays = 32;
// How many of a fact's latest attempts its review day is read from: enough for the longest rest.
inline constexpr std::size_t attemptsForReview = 5;

// The local day (days since 1970-01-01) from which a fact is due, or nothing when it was never
// asked. `attempts` oldest first.
std::optional<std::int64_t> reviewDay(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold,
                                      const TimeZone& zone);

// A fact due for review, and the day it became due.
struct DueFact
{
    Fact fact;
    std::int64_t day = 0;

    bool operator==(const DueFact&) const = default;
};

// What one operation holds for today's review.
struct OperationReview
{
    std::string operation;    // its token
    std::vector<DueFact> due; // the longest overdue first

    bool operator==(const OperationReview&) const = default;
};

// One operation's review on the local day `today`, `attempts` as the record gives them for its
// sign: its due facts of `tables` (all when none is set).
OperationReview operationReview(std::string_view operation, const std::map<Fact, std::vector<Attempt>>& attempts,
                                std::chrono::milliseconds threshold, const TimeZone& zone, std::int64_t today,
                                const TableSet& tables = {});

// Every operation's review for the player at `nowUtcMs`, within the tables set for them, in the
// order the choice screen shows the operations.
std::vector<OperationReview> reviewsToday(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                                          std::int64_t nowUtcMs);

// How many facts are due in all.
std::size_t dueCount(const std::vector<OperationReview>& reviews);

inline constexpr std::size_t reviewedAtMost = 10; // facts in one review: a goal a child can finish

// A review as it is asked.
struct ReviewRound
{
    std::string operation;   // the token of the operation most of its facts are of; empty when nothing is due
    std::vector<Fact> facts; // in the order they are asked

    bool operator==(const ReviewRound&) const = default;
};

// Today's review: the longest overdue facts of every operation, up to `reviewedAtMost` (on a tie
// the operations take turns, so none is left out for another), asked with the operations taking
// turns, the one with most facts first.
ReviewRound reviewRound(const std::vector<OperationReview>& reviews);

// Whether the player finished a review on the local day of `nowUtcMs`. `drills` as the record
// gives them, newest first.
bool reviewDoneToday(const std::vector<DrillSummary>& drills, const TimeZone& zone, std::int64_t nowUtcMs);
