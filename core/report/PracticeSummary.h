// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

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

    bool operator==(const PracticeDay&) const = default;
};

// An operation's fluent facts now, and as they stood at the start of the summary's days.
struct OperationGrowth
{
    std::string operation; // its token: "add", "subtract", "multiply", "divide"
    int fluentNow = 0;
    int fluentBefore = 0;
    int facts = 0; // the facts of its grid, in the child's tables

    bool operator==(const OperationGrowth&) const = default;
};

struct PracticeSummary
{
    std::vector<PracticeDay> days;             // summaryDays of them, oldest first, the last today
    int daysPractised = 0;                     // of those days, the ones with a drill
    std::chrono::milliseconds timePractised{}; // in those days
    std::vector<OperationGrowth> operations;   // the operations practised at any time, in the choice screen's order
    std::vector<Fact> nextToPractise;          // the few facts that would help most, the first most
};

// The most facts named to practise next.
inline constexpr std::size_t nextToPractiseAtMost = 5;

// The summary of `player`'s record as it stands at `nowUtcMs` in `zone`; `drills` theirs, newest
// first, as the record gives them.
PracticeSummary practiceSummary(const ProgressRecord& record, const Player& player,
                                const std::vector<DrillSummary>& drills, const TimeZone& zone, std::int64_t nowUtcMs);

// The first moment of a local calendar day in `zone` (days since 1970-01-01), as UTC.
std::int64_t dayStartUtcMs(const TimeZone& zone, std::int64_t day);

// A time practised as a parent reads it: "45 minutes", "1 hour", "2 hours 5 minutes"; to the
// nearest minute, and never "0 minutes" for a time practised.
std::string practisedTimeText(std::chrono::milliseconds time, const Wording& wording = englishWording());
// "Practised on 9 of the last 14 days, 2 hours 5 minutes in all.", or that no day was.
std::string practisedDaysText(const PracticeSummary& summary, const Wording& wording = englishWording());
// "Multiplication: 34 fluent (28 two weeks ago)".
std::string growthText(const OperationGrowth& growth, const Wording& wording = englishWording());
// "Next to practise: 7 × 8, 6 × 7 and 9 × 4", or that nothing needs it.
std::string nextToPractiseText(const PracticeSummary& summary, const Wording& wording = englishWording());
// Each standing of a fact and the due mark explained in a sentence, with the player's threshold:
// fluent, slow, missed, not yet asked, due.
std::vector<std::string> statusLegend(const Player& player, const Wording& wording = englishWording());
