// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where each child of a class stands, for the teacher: for every table of every operation, how
// many of its facts are fluent. A table counts its facts as the grids and the tables set for a
// child do (factTables): the 7 table of multiplication up to 10 holds 7 X 1 to 7 X 10 and 2 X 7 to
// 10 X 7. Every child's row reaches the same tables, up to the largest grid of any child, so the
// columns of the class line up and each cell of a column counts the same facts.

struct TableStanding
{
    int table = 0;
    int fluent = 0;
    int facts = 0;

    bool operator==(const TableStanding&) const = default;
};

// One operation's tables, 2 to its top number.
struct OperationStanding
{
    std::string operation; // its token
    int topNumber = 0;
    std::vector<TableStanding> tables;

    bool operator==(const OperationStanding&) const = default;
};

// A child's latest times tables check: its score and the local day it was done on. (Its score's
// own type stays out of this header, which Qt's moc reads and whose parser knows no C++20.)
struct LatestCheck
{
    int right = 0;
    int asked = 0;
    std::int64_t day = 0;

    bool operator==(const LatestCheck&) const = default;
};

struct ChildStanding
{
    Player player;
    std::optional<std::int64_t> lastPractisedDay;  // local day of the latest drill; none before the first
    std::chrono::milliseconds practisedThisWeek{}; // the times of the drills begun since the week began
    std::vector<OperationStanding> operations;     // in the choice screen's order
    std::optional<LatestCheck> latestCheck;        // none before the first check

    bool operator==(const ChildStanding&) const = default;
};

struct ClassStanding
{
    std::vector<ChildStanding> children; // by name, as the record lists players
};

// The week as a desktop starts it: 1 Monday ... 7 Sunday.
inline constexpr int mondayFirst = 1;

// The local day the week of `day` began on.
std::int64_t weekStartDay(std::int64_t day, int firstDayOfWeek = mondayFirst);

// The record's players that are children of `roll`, as the record lists them.
std::vector<Player> classChildren(const std::vector<Player>& players, const ClassRoll& roll);

// The standing of `children` at `nowUtcMs`, days and weeks in `zone`.
ClassStanding classStanding(const ProgressRecord& record, const std::vector<Player>& children, const TimeZone& zone,
                            std::int64_t nowUtcMs, int firstDayOfWeek = mondayFirst);

// "7 times table".
std::string tableWords(std::string_view operation, int table, const Wording& wording = englishWording());
// "Leo, 7 times table: 9 of 12 fluent".
std::string classCellName(const std::string& child, std::string_view operation, const TableStanding& table,
                          const Wording& wording = englishWording());
// The day a child last practised, as the wording writes a day, or "never".
std::string lastPractisedText(const ChildStanding& child, const Wording& wording = englishWording());
// "25 minutes": a part of a minute counts as one, so a short drill does not read as none.
std::string thisWeekText(const ChildStanding& child, const Wording& wording = englishWording());
// "Leo, last practised: 2026-12-14", "Leo, this week: 25 minutes".
std::string lastPractisedName(const ChildStanding& child, const Wording& wording = englishWording());
std::string thisWeekName(const ChildStanding& child, const Wording& wording = englishWording());
// "21 out of 25 on Tuesday, 3 March 2026", or "none yet"; read aloud after the child's name.
std::string latestCheckText(const ChildStanding& child, const Wording& wording = englishWording());
std::string latestCheckName(const ChildStanding& child, const Wording& wording = englishWording());

// The colour of a cell by the share of its table's facts that are fluent: a step of viridis, a
// scale that people who see red and green alike read as well as anyone, light for none and dark
// for all. The number stands on it in white where the step is dark, in black elsewhere: whichever
// reads the better on it (a contrast of 6.5 or more).
struct HeatColour
{
    std::string_view fill; // "#rrggbb"
    bool dark = false;
};
inline constexpr int heatSteps = 6;
// The step of a table: 0 none fluent, 1 under a quarter, 2 under a half, 3 under three quarters,
// 4 not all, 5 all.
int heatStep(const TableStanding& table);
HeatColour heatColour(int step);
// What a step means, for a legend: "0 %", "1–24 %", "100 %".
std::string heatStepText(int step, const Wording& wording = englishWording());
