// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What a parent reads first, in Progress and at the top of the report: the last two weeks of a
// child's practice in a few figures, and what to practise next.

// The days a summary looks back over, today included.
inline constexpr int summaryDays = 14;

struct PracticeDay
{
    std::int64_t day = 0;             // the local calendar day, as whole days since 1970-01-01
    std::chrono::milliseconds time{}; // the time of the drills begun that day; zero: not practised
};

// An operation's fluent facts now, and as they stood at the start of the summary's days.
struct OperationGrowth
{
    std::string operation; // its token: "add", "subtract", "multiply", "divide"
    int fluentNow = 0;
    int fluentBefore = 0;
    int facts = 0; // the facts of its grid, in the child's tables
};

struct PracticeSummary
{
    std::vector<PracticeDay> days;             // summaryDays of them, oldest first, the last today
    int daysPractised = 0;                     // of those days, the ones with a drill
    std::chrono::milliseconds timePractised{}; // in those days
    std::vector<OperationGrowth> operations;   // the operations practised at any time, in the choice screen's order
    std::vector<Fact> nextToPractise;          // the few facts that would help most, the first most
};

// The summary of `player`'s record as it stands at `nowUtcMs` in `zone`; `drills` theirs, newest
// first, as the record gives them.
PracticeSummary practiceSummary(const ProgressRecord& record, const Player& player,
                                const std::vector<DrillSummary>& drills, const TimeZone& zone, std::int64_t nowUtcMs);
