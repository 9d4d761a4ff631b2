// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The days a report covers, and its drills told day by day: a parent reads what happened on
// which day, not a row for each drill timed to the second.

// Four weeks: what a parents' evening looks back on.
inline constexpr int defaultReportWeeks = 4;

// Local calendar days, as whole days since 1970-01-01, both included.
struct ReportDays
{
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool operator==(const ReportDays&) const = default;
};

// The last `weeks` weeks up to the day of `nowUtcMs`, that day included; with no weeks, the whole
// record: from the day of its oldest drill, or that day alone when there is none.
ReportDays reportDays(const std::vector<DrillSummary>& drills, std::optional<int> weeks, const TimeZone& zone,
                      std::int64_t nowUtcMs);

// The drills begun on those days, in the order given.
std::vector<DrillSummary> drillsWithin(const std::vector<DrillSummary>& drills, ReportDays days, const TimeZone& zone);

// One day's practice: its drills, their time, and the operations they drilled.
struct DrillDay
{
    std::int64_t day = 0;
    int drills = 0;
    std::chrono::milliseconds time{};
    std::vector<std::string> operations; // tokens, in the choice screen's order

    bool operator==(const DrillDay&) const = default;
};

// A day for each local day with a drill, newest first.
std::vector<DrillDay> drillDays(const std::vector<DrillSummary>& drills, const TimeZone& zone);

// The operations of these drills, in the choice screen's order.
std::vector<std::string> operationsDrilled(const std::vector<DrillSummary>& drills);
