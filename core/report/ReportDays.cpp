// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/ReportDays.h"

#include "core/drill/OperationTable.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace {

// Places drills on local calendar days and builds a report's span and daily tallies from that. A
// drill belongs wholly to the day it began, even if it ran past midnight, because startDay reads
// nothing but its start time. Callers can get a span from reportDays, cut the list with
// drillsWithin, then sum it with drillDays. Use the same zone throughout, or the day numbers won't
// agree.
std::int64_t startDay(const DrillSummary& drill, const TimeZone& zone)
{
    return localDay(zone, drill.start.startedUtcMs);
}

// Walks allOperations() rather than the set, whose order is alphabetical. A token that table
// doesn't hold is left out.
std::vector<std::string> inChoiceOrder(const std::set<std::string, std::less<>>& tokens)
{
    std::vector<std::string> ordered;
    for (const Operation& operation : allOperations()) {
        if (tokens.contains(operation.token))
            ordered.emplace_back(operation.token);
    }
    return ordered;
}

} // namespace

ReportDays reportDays(const std::vector<DrillSummary>& drills, std::optional<int> weeks, const TimeZone& zone,
                      std::int64_t nowUtcMs)
{
    const std::int64_t today = localDay(zone, nowUtcMs);
    // Both ends count, hence the + 1: 4 weeks up to day 20000 give 19973 to 20000, which is 28
    // days.
    if (weeks)
        return {today - 7LL * *weeks + 1, today};
    std::int64_t first = today;
    // Takes the minimum over the whole list, so the order of the drills doesn't matter here.
    for (const DrillSummary& drill : drills)
        first = std::min(first, startDay(drill, zone));
    return {first, today};
}

std::vector<DrillSummary> drillsWithin(const std::vector<DrillSummary>& drills, ReportDays days, const TimeZone& zone)
{
    std::vector<DrillSummary> within;
    std::copy_if(drills.begin(), drills.end(), std::back_inserter(within), [&](const DrillSummary& drill) {
        const std::int64_t day = startDay(drill, zone);
        return day >= days.first && day <= days.last;
    });
    return within;
}

std::vector<DrillDay> drillDays(const std::vector<DrillSummary>& drills, const TimeZone& zone)
{
    struct Tally
    {
        int drills = 0;
        std::chrono::milliseconds time{};
        std::set<std::string, std::less<>> operations;
    };
    // Sorted by descending day, so the loop that fills the result yields the newest day first.
    std::map<std::int64_t, Tally, std::greater<>> byDay;
    for (const DrillSummary& drill : drills) {
        Tally& tally = byDay[startDay(drill, zone)];
        ++tally.drills;
        tally.time += drill.time;
        tally.operations.insert(drill.start.operation);
    }
    std::vector<DrillDay> days;
    for (const auto& [day, tally] : byDay)
        days.push_back({day, tally.drills, tally.time, inChoiceOrder(tally.operations)});
    return days;
}

std::vector<std::string> operationsDrilled(const std::vector<DrillSummary>& drills)
{
    std::set<std::string, std::less<>> tokens;
    for (const DrillSummary& drill : drills)
        tokens.insert(drill.start.operation);
    return inChoiceOrder(tokens);
}
