// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/CheckScore.h"
#include "core/record/CalendarTime.h"
#include "core/report/DrillChart.h"
#include "core/words/Wording.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The chart of a child's times tables check scores over the days, computed once and drawn by the
// window's painter and the report's SVG, as the chart of drill times is. Coordinates are in the
// renderer's units, y down. A check with its time limit off is a check like any other here.

struct CheckChartPoint
{
    double x = 0;
    double y = 0;
    CheckScore score;
};

struct CheckChart
{
    double width = 0;
    double height = 0;
    double plotLeft = 0; // the area the points fall in
    double plotTop = 0;
    double plotRight = 0;
    double plotBottom = 0;
    std::vector<ChartTick> scoreTicks;   // up the left side, y: 0 at the bottom to 25
    std::vector<ChartTick> dayTicks;     // along the bottom, x: the days of checks, far enough apart, the latest always
    std::vector<CheckChartPoint> points; // oldest first
    double labelGap = 0;                 // the room each day's label is given, centred on it
};

// Where a day's label is centred: on its tick, moved inwards at the chart's ends so that it stays
// whole.
double dayLabelCentre(const CheckChart& chart, const ChartTick& tick);

// The room the chart leaves around its plot for the score labels and the axes' words.
struct CheckChartMargins
{
    double left = 56;
    double right = 16;
    double top = 10;
    double bottom = 40;
};

// The chart of `scores` (oldest first) in a width by height area, each check on its local day in
// `zone`. The days along the bottom are written by `dayLabel` (a local day, days since
// 1970-01-01), no two nearer than `labelGap`.
CheckChart checkChart(const std::vector<CheckScore>& scores, double width, double height, const TimeZone& zone,
                      const std::function<std::string(std::int64_t day)>& dayLabel, double labelGap,
                      CheckChartMargins margins = {});

// "21 out of 25 on Tuesday, 3 March 2026": the day as the wording writes one.
std::string checkScoreWords(const CheckScore& score, const TimeZone& zone, const Wording& wording = englishWording());
// "Times tables check: 21 out of 25 on ..., 18 out of 25 on ...": the latest `most` scores, newest
// first; empty when there is no check.
std::string checkScoresWords(const std::vector<CheckScore>& scores, const TimeZone& zone,
                             const Wording& wording = englishWording(), std::size_t most = 5);
