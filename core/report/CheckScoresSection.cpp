// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/CheckScoresSection.h"

#include "core/drill/NumberText.h"
#include "core/report/SvgPictures.h"

namespace {

// The drawing's size in SVG units, which svgCheckChart writes alike to width, height and viewBox,
// so a unit is a pixel at normal size. The default CheckChartMargins leave 640 - 56 - 16 = 568 by
// 220 - 10 - 40 = 170 for the plot.
constexpr double chartWidth = 640;
constexpr double chartHeight = 220;
// A day in the report is written out in full ("Tuesday, 3 March 2026"): room for it.
constexpr double dayLabelGap = 170;

} // namespace

// SVG paints in document order, so the grid comes first and the marked line last, on top of grid
// and axes.
std::string svgCheckChart(const CheckChart& chart, std::string_view summary, const Wording& wording)
{
    std::string svg = "<svg class=\"chart\" role=\"img\" width=\"" + svgNumber(chart.width) + "\" height=\"" +
                      svgNumber(chart.height) + "\" viewBox=\"0 0 " + svgNumber(chart.width) + " " +
                      svgNumber(chart.height) + "\" aria-label=\"" + escapeMarkup(summary) + "\"><desc>" +
                      escapeMarkup(summary) + "</desc>";
    for (const ChartTick& tick : chart.scoreTicks) {
        svg += svgLine(chart.plotLeft, tick.at, chart.plotRight, tick.at, "#dddddd");
        // An SVG text's y is its baseline: 4 lower sets the digits about level with their line.
        svg += svgText(chart.plotLeft - 4, tick.at + 4, "end", tick.label);
    }
    for (const ChartTick& tick : chart.dayTicks) {
        svg += svgLine(tick.at, chart.plotBottom, tick.at, chart.plotBottom + 4, "#555555");
        // The tick mark above stays on its true day even where the label is moved inwards.
        svg += svgText(dayLabelCentre(chart, tick), chart.plotBottom + 16, "middle", tick.label);
    }
    svg += svgLine(chart.plotLeft, chart.plotBottom, chart.plotRight, chart.plotBottom, "#555555");
    svg += svgLine(chart.plotLeft, chart.plotTop, chart.plotLeft, chart.plotBottom, "#555555");
    // The axes in words: the score's up the left edge, read from the bottom; the days' below them.
    const double middleY = (chart.plotTop + chart.plotBottom) / 2;
    // Placed at the origin because transforms apply from the right: the words turn about their own
    // middle, then move to the left edge. The other order would turn the move as well.
    svg += svgText(0, 0, "middle", wording.text(Words::CheckAxisScore),
                   "translate(12 " + svgNumber(middleY) + ") rotate(-90)");
    svg +=
        svgText((chart.plotLeft + chart.plotRight) / 2, chart.height - 4, "middle", wording.text(Words::CheckAxisDate));
    std::vector<SvgMark> marks;
    for (const CheckChartPoint& point : chart.points) {
        marks.push_back({point.x, point.y,
                         fill(wording.text(Words::CheckScoreCell),
                              {integerText(point.score.right), integerText(point.score.asked)})});
    }
    svg += svgMarkedLine(marks);
    return svg + "</svg>";
}

std::string checkScoresSection(const ReportInput& input, const Wording& wording)
{
    if (input.checks.empty())
        return {};
    const std::string words = checkScoresWords(input.checks, *input.zone, wording);
    std::string html = "<figure><h2>" + escapeMarkup(wording.text(Words::CheckChartTitle)) + "</h2>";
    // A single score has no course to draw, so the sentence alone is given.
    if (input.checks.size() > 1) {
        const auto dayLabel = [&wording](std::int64_t day) { return wording.dayText(day); };
        html += svgCheckChart(checkChart(input.checks, chartWidth, chartHeight, *input.zone, dayLabel, dayLabelGap),
                              words, wording);
    }
    return html + "<p>" + escapeMarkup(words) + "</p></figure>\n";
}
