// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/ChosenTables.h"
#include "core/record/CalendarTime.h"
#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The facts of one operation laid out as the drill asks them, each with the player's standing.
// A row is a table, from 2 to the top number (the drill never asks the table of 1); a column
// is the other number, from 1 to the top number: for addition and multiplication the second
// number ("7 X 8": row 7, column 8), for subtraction and division the answer ("12 - 5": row 5,
// column 7; "20 / 4": row 4, column 5).

struct GridCell
{
    Fact fact;
    FactStatus status = FactStatus::NotYetAsked;
    std::optional<std::int64_t> reviewDay; // the local day it comes back in a review; none if it does not
    bool due = false;                      // due on the day the grid was read
    bool practised = true;                 // in the tables set for the child (all, when none is set)
};

struct FluencyGrid
{
    std::string operation; // its token: "add", "subtract", "multiply", "divide"
    int topNumber = 0;
    std::vector<std::vector<GridCell>> rows; // rows[t - 2][n - 1] holds table t, number n
};

struct StatusCounts
{
    int fluent = 0;
    int slow = 0;
    int missed = 0;
    int notYetAsked = 0;
    int due = 0; // for review, whatever their standing

    bool operator==(const StatusCounts&) const = default;
};

inline constexpr int smallestGrid = 10;
inline constexpr int largestGrid = 20;

// The largest top number of the player's drills of the operation, kept within 10 to 20.
int gridTopNumber(const std::vector<DrillSummary>& drills, std::string_view operation);

// The grid of an operation token, `attempts` as the record gives them for its sign, read at
// `nowUtcMs` in `zone` (the days of review follow the zone's calendar). A fact outside `tables`
// (when any is set) is not practised, so it never comes back in a review.
FluencyGrid fluencyGrid(std::string_view operation, int topNumber, const std::map<Fact, std::vector<Attempt>>& attempts,
                        std::chrono::milliseconds threshold, const TimeZone& zone = utcZone(),
                        std::int64_t nowUtcMs = 0, const TableSet& tables = {});

StatusCounts countStatuses(const FluencyGrid& grid);

// "fluent", "not yet asked".
std::string statusWord(FactStatus status, const Wording& wording = englishWording());
// A mark that tells the standings apart without colour: a tick, a wave, a cross, a dot.
std::string_view statusMark(FactStatus status);
// A cell's mark: its standing's, and the due mark after it when the fact is due for review today.
std::string cellMark(const GridCell& cell);
// An arrow coming round: a fact that comes back. No face draws it like a letter or a digit.
inline constexpr std::string_view dueMark = "\u21bb";
// "7 times 8: fluent, comes back on 2026-12-22", "12 minus 5: missed, due today", and ", not
// set" after a fact outside the child's tables.
std::string cellName(const GridCell& cell, const Wording& wording = englishWording());
// "12 fluent, 3 slow, 2 missed, 83 not yet asked; 4 due today".
std::string countsText(const StatusCounts& counts, const Wording& wording = englishWording());
