// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

// The record's own retention figure: how many fluent facts stayed fluent when they were asked
// again after a long rest. It tells an adult whether practice lasts, not just whether it sticks
// for the day.

inline constexpr std::int64_t longRestDays = 14;

struct Retention
{
    int rechecked = 0; // asked while fluent, after a rest of longRestDays local days or more
    int stayed = 0;    // of them, still fluent after that answer

    bool operator==(const Retention&) const = default;
    Retention& operator+=(const Retention& other);
};

// The figure over every attempt of some facts, each fact's oldest first.
Retention retentionOf(const std::map<Fact, std::vector<Attempt>>& attempts, std::chrono::milliseconds threshold,
                      const TimeZone& zone);

// The figure over the attempts answered at `sinceUtcMs` or later of some facts, each fact's
// oldest first; the attempts before them only tell the standing they were asked in.
Retention retentionOf(const std::map<Fact, std::vector<Attempt>>& attempts, std::chrono::milliseconds threshold,
                      const TimeZone& zone, std::int64_t sinceUtcMs);

// The figure of the player's whole record: every attempt of every operation.
Retention retention(const ProgressRecord& record, const Player& player, const TimeZone& zone);
// The figure of the re-checks answered at `sinceUtcMs` or later, read from the answers since then
// and each fact's few before: a report of some weeks reads weeks, not years.
Retention retentionSince(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                         std::int64_t sinceUtcMs);

// "Kept after a rest of two weeks or more: 18 of 20 fluent facts re-checked stayed fluent."
std::string retentionText(const Retention& retention, const Wording& wording = englishWording());
