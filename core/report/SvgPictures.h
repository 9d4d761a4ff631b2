// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/FluencyGrid.h"
#include "core/report/DrillChart.h"
#include "core/words/Wording.h"

#include <string>
#include <string_view>
#include <vector>

// The report's pictures as inline SVG, drawn from the same geometry as the window's. Each is
// also words: the grid's cells and the chart's points carry titles, the chart a description.

// The fill of a standing, as "#rrggbb"; the window paints the same colours.
std::string_view statusColour(FactStatus status);

std::string svgGrid(const FluencyGrid& grid, const Wording& wording = englishWording());

// The names of a chart's axes, written above the times and below the dates; none when empty.
struct ChartAxes
{
    std::string time;
    std::string date;
};

// `summary`: the chart in words (chartSummary). Named axes take room above and below the chart.
std::string svgChart(const ChartGeometry& chart, std::string_view summary, const ChartAxes& axes = {});

// What the report's charts are drawn with: a number as SVG writes it (a point, one decimal), a
// text placed at (x, y) and anchored "start", "middle" or "end", and a line.
std::string svgNumber(double value);
std::string svgText(double x, double y, std::string_view anchor, std::string_view content,
                    std::string_view transform = {});
std::string svgLine(double x1, double y1, double x2, double y2, std::string_view stroke);

// A point of a chart's line, with the words that name its value (shown over it, read aloud).
struct SvgMark
{
    double x = 0;
    double y = 0;
    std::string title;
};

// The line through a chart's points in their order, and a dot at each.
std::string svgMarkedLine(const std::vector<SvgMark>& marks);

// Text made safe inside HTML and SVG: & < > " ' written as entities.
std::string escapeMarkup(std::string_view text);
