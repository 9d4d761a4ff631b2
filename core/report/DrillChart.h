// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The chart of a table's drill times over the days, computed once and drawn by two renderers:
// the window's painter and the report's SVG. Coordinates are in the renderer's units, y down.

// The width of a character of the charts' 11 px type, about, in digits and Latin letters: enough
// to tell whether a label fits.
inline constexpr double chartCharacterWidth = 6.5;

struct ChartTick
{
    double at = 0; // along its axis
    std::string label;

    bool operator==(const ChartTick&) const = default;
};

struct ChartPoint
{
    double x = 0;
    double y = 0;
    DrillSummary drill;
};

struct ChartGeometry
{
    double width = 0;
    double height = 0;
    double plotLeft = 0; // the area the points fall in
    double plotTop = 0;
    double plotRight = 0;
    double plotBottom = 0;
    std::vector<ChartTick> dateTicks; // along the bottom, x
    std::vector<ChartTick> timeTicks; // up the left side, y; the first at the bottom, 0:00
    std::vector<ChartPoint> points;   // oldest first
};

// The drills the chart shows: finished drills of the tables (not practice rounds) of this
// operation and top number, oldest first.
std::vector<DrillSummary> chartDrills(const std::vector<DrillSummary>& drills, std::string_view operation,
                                      int topNumber);

// The chart of these drills (oldest first) in a width by height area. Dates and times are
// local: each drill in `zone`'s time at its own moment, so a winter drill keeps its winter date
// in summer.
// `dayText`, when given, writes every date along the bottom (a local day, as days since
// 1970-01-01) and keeps the ticks on whole days, far enough apart for their dates: a printed
// chart names days, not hours.
ChartGeometry chartGeometry(const std::vector<DrillSummary>& drills, double width, double height, const TimeZone& zone,
                            const std::function<std::string(std::int64_t day)>& dayText = {});

// What the chart shows, in words: "First time 3:05, best 2:10, latest 2:20."
std::string chartSummary(const std::vector<DrillSummary>& drills, const Wording& wording = englishWording());
