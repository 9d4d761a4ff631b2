// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/SvgPictures.h"

#include "core/drill/ClockText.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"

namespace {

// Builds SVG pictures as strings: small helpers return fragments, and svgGrid and svgChart join
// them into complete elements. The order of joining matters, because SVG paints later elements
// over earlier ones. Text content, titles and descriptions go through escapeMarkup on the way in,
// so callers pass them unescaped; anchors, transforms and stroke colours are written as given and
// must already be valid attribute values. The two sides here set the grid's layout: a header strip
// of headSide at the top and left, then square cells of cellSide.
constexpr int cellSide = 22;
constexpr int headSide = 26;
// Above and below a chart, for the names of its axes.
constexpr double axisRoom = 16;

} // namespace

std::string svgNumber(double value)
{
    return decimalText(value, 1);
}

std::string svgText(double x, double y, std::string_view anchor, std::string_view content, std::string_view transform)
{
    std::string svg =
        "<text x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) + "\" text-anchor=\"" + std::string(anchor) + "\"";
    // The attribute is left out altogether when no transform is given.
    if (!transform.empty())
        svg += " transform=\"" + std::string(transform) + "\"";
    return svg + ">" + escapeMarkup(content) + "</text>";
}

std::string svgLine(double x1, double y1, double x2, double y2, std::string_view stroke)
{
    return "<line x1=\"" + svgNumber(x1) + "\" y1=\"" + svgNumber(y1) + "\" x2=\"" + svgNumber(x2) + "\" y2=\"" +
           svgNumber(y2) + "\" stroke=\"" + std::string(stroke) + "\"/>";
}

std::string svgMarkedLine(const std::vector<SvgMark>& marks)
{
    std::string svg;
    // A line needs two points, so a single mark gives just its dot, and no marks give an empty
    // string.
    if (marks.size() > 1) {
        svg += "<polyline fill=\"none\" stroke=\"#1f5fa8\" stroke-width=\"2\" points=\"";
        for (const SvgMark& mark : marks)
            svg += svgNumber(mark.x) + "," + svgNumber(mark.y) + " ";
        svg += "\"/>";
    }
    // The dots follow the line so that they are painted on top of it. The title inside each circle
    // is what a browser shows on hovering.
    for (const SvgMark& mark : marks) {
        svg += "<circle cx=\"" + svgNumber(mark.x) + "\" cy=\"" + svgNumber(mark.y) +
               "\" r=\"3.5\" fill=\"#1f5fa8\"><title>" + escapeMarkup(mark.title) + "</title></circle>";
    }
    return svg;
}

std::string_view statusColour(FactStatus status)
{
    switch (status) {
    case FactStatus::Fluent:
        return "#9fd89f";
    case FactStatus::Slow:
        return "#ffe08a";
    case FactStatus::Missed:
        return "#f4a3a3";
    // Leaves the switch for the grey below. With no default case, a compiler can warn when a new
    // status is added without a colour.
    case FactStatus::NotYetAsked:
        break;
    }
    return "#eeeeee";
}

// Reads each source character once, so the & of an entity just written isn't escaped again. Text
// that is already escaped would be: "&lt;" becomes "&amp;lt;". The bytes of multi-byte UTF-8
// characters match none of the cases and pass through unchanged.
std::string escapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string svgGrid(const FluencyGrid& grid, const Wording& wording)
{
    // The width comes from topNumber, not from the rows, and the cells are indexed without a
    // check: each row must hold at least topNumber cells.
    const int columns = grid.topNumber;
    const int rows = static_cast<int>(grid.rows.size());
    const int width = headSide + columns * cellSide;
    const int height = headSide + rows * cellSide;
    const Operation* operation = findOperation(grid.operation);

    std::string svg = "<svg class=\"grid\" role=\"img\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" aria-label=\"" +
                      escapeMarkup(countsText(countStatuses(grid), wording)) + "\">";
    // The corner shows the operation's sign, or stays blank when the token isn't found.
    svg += svgText(headSide / 2.0, headSide - 8, "middle", operation ? operation->sign : "");
    // Columns count from 1 here, so half a cell is taken off to reach the centre: column 1 is
    // centred at 26 + 0.5 × 22 = 37, the same x as the marks in the cells below it.
    for (int column = 1; column <= columns; ++column)
        svg += svgText(headSide + (column - 0.5) * cellSide, headSide - 8, "middle", integerText(column));
    for (int row = 0; row < rows; ++row) {
        const double top = headSide + row * cellSide;
        // The rows are headed from 2, so row index 0 is labelled 2.
        svg += svgText(headSide / 2.0, top + cellSide - 7, "middle", integerText(row + 2));
        for (int column = 0; column < columns; ++column) {
            const GridCell& cell = grid.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const double left = headSide + column * cellSide;
            // A fact of a table not set for the child is faded, as the window dims it.
            svg += std::string(cell.practised ? "<g>" : "<g opacity=\"0.4\">") + "<title>" +
                   escapeMarkup(cellName(cell, wording)) + "</title><rect x=\"" + svgNumber(left) + "\" y=\"" +
                   svgNumber(top) + "\" width=\"" + std::to_string(cellSide) + "\" height=\"" +
                   std::to_string(cellSide) + "\" fill=\"" + std::string(statusColour(cell.status)) +
                   "\" stroke=\"#ffffff\"/>" +
                   svgText(left + cellSide / 2.0, top + cellSide - 7, "middle", cellMark(cell)) + "</g>";
        }
    }
    return svg + "</svg>";
}

std::string svgChart(const ChartGeometry& chart, std::string_view summary, const ChartAxes& axes)
{
    // An axis without a name takes no room, so the picture keeps the chart's own height on that
    // side.
    const double above = axes.time.empty() ? 0 : axisRoom;
    const double below = axes.date.empty() ? 0 : axisRoom;
    const double height = above + chart.height + below;
    // The viewBox starts at -above, so the chart's coordinates are used unshifted and the upper
    // name sits at a negative y. With both axes named and a chart 200 high, it runs from -16 to
    // 216, a height of 232.
    std::string svg = "<svg class=\"chart\" role=\"img\" width=\"" + svgNumber(chart.width) + "\" height=\"" +
                      svgNumber(height) + "\" viewBox=\"0 " + svgNumber(-above) + " " + svgNumber(chart.width) + " " +
                      svgNumber(height) + "\" aria-label=\"" + escapeMarkup(summary) + "\"><desc>" +
                      escapeMarkup(summary) + "</desc>";
    if (!axes.time.empty())
        svg += svgText(4, -5, "start", axes.time);
    if (!axes.date.empty())
        svg += svgText((chart.plotLeft + chart.plotRight) / 2, chart.height + below - 4, "middle", axes.date);
    // For time ticks `at` is a y, drawn as a line across the plot; for date ticks it is an x,
    // drawn as a short stroke below it.
    for (const ChartTick& tick : chart.timeTicks) {
        svg += svgLine(chart.plotLeft, tick.at, chart.plotRight, tick.at, "#dddddd");
        svg += svgText(chart.plotLeft - 4, tick.at + 4, "end", tick.label);
    }
    for (const ChartTick& tick : chart.dateTicks) {
        svg += svgLine(tick.at, chart.plotBottom, tick.at, chart.plotBottom + 4, "#555555");
        // A long date near the right edge ends there rather than run off the picture.
        const double halfWidth = static_cast<double>(tick.label.size()) * chartCharacterWidth / 2;
        if (tick.at + halfWidth > chart.width)
            svg += svgText(chart.width - 1, chart.height - 6, "end", tick.label);
        else
            svg += svgText(tick.at, chart.height - 6, "middle", tick.label);
    }
    // The axes come after the pale tick lines, so a tick at the very bottom doesn't cover the
    // axis. The marks follow last, on top of both.
    svg += svgLine(chart.plotLeft, chart.plotBottom, chart.plotRight, chart.plotBottom, "#555555");
    svg += svgLine(chart.plotLeft, chart.plotTop, chart.plotLeft, chart.plotBottom, "#555555");
    std::vector<SvgMark> marks;
    for (const ChartPoint& point : chart.points)
        marks.push_back({point.x, point.y, clockText(point.drill.time)});
    svg += svgMarkedLine(marks);
    return svg + "</svg>";
}
