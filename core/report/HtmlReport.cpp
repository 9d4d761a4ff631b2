// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/HtmlReport.h"

#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "core/record/CalendarTime.h"
#include "core/report/CheckScoresSection.h"
#include "core/report/DrillChart.h"
#include "core/report/DrillRowText.h"
#include "core/report/SvgPictures.h"
#include "core/review/Review.h"

#include <array>
#include <set>
#include <utility>

namespace {

// Margins that leave the same printable width on A4 (210 mm) and Letter (216 mm); the page
// itself follows the printer's paper. Colours print as they show, so the grid keeps its
// meaning on paper; the marks keep it in black and white.
constexpr std::string_view style = R"(
@page { margin: 14mm; }
body { font-family: sans-serif; font-size: 11pt; color: #111; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 18pt; margin: 0 0 2mm; }
h2 { font-size: 14pt; margin: 6mm 0 2mm; }
section, figure { break-inside: avoid; page-break-inside: avoid; }
figure { margin: 2mm 0; }
svg { max-width: 100%; height: auto; font-size: 11px; }
svg.grid text { font-size: 12px; }
table { border-collapse: collapse; width: 100%; }
th, td { border-bottom: 1px solid #ccc; padding: 1mm 2mm; text-align: left; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
.legend span { display: inline-block; margin-right: 5mm; }
.swatch { display: inline-block; width: 1.2em; text-align: center; border: 1px solid #999; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
)";

std::string localDateTime(const TimeZone& zone, std::int64_t utcMs)
{
    return isoDateTime(utcMs + zone.offsetMs(utcMs));
}

std::string element(std::string_view tag, std::string_view content)
{
    std::string html;
    html.append("<").append(tag).append(">").append(escapeMarkup(content)).append("</").append(tag).append(">");
    return html;
}

std::string legend(const Wording& wording)
{
    std::string html = "<p class=\"legend\">";
    for (const FactStatus status :
         {FactStatus::Fluent, FactStatus::Slow, FactStatus::Missed, FactStatus::NotYetAsked}) {
        html += "<span><span class=\"swatch\" style=\"background:" + std::string(statusColour(status)) + "\">" +
                std::string(statusMark(status)) + "</span> " + escapeMarkup(statusWord(status, wording)) + "</span>";
    }
    html += "<span><span class=\"swatch\" style=\"background:" + std::string(statusColour(FactStatus::Slow)) + "\">" +
            std::string(statusMark(FactStatus::Slow)) + std::string(dueMark) + "</span> " +
            escapeMarkup(wording.text(Words::LegendDueToday)) + "</span>";
    return html + "</p>";
}

std::string gridSection(const FluencyGrid& grid, const Wording& wording)
{
    return "<section>" + element("h2", tableName(grid.operation, wording)) +
           element("p", countsText(countStatuses(grid), wording)) + "<figure>" + svgGrid(grid, wording) +
           "</figure></section>";
}

std::string drillsTable(const ReportInput& input, const Wording& wording)
{
    std::string html = "<table><thead><tr>";
    for (const Words column : {Words::ColumnWhen, Words::ColumnTable, Words::ColumnNumbers, Words::ColumnOrder,
                               Words::ColumnTime, Words::ColumnExtraTries, Words::ColumnNote})
        html += element("th", wording.text(column));
    html += "</tr></thead><tbody>";
    for (const DrillSummary& drill : input.drills) {
        const DrillRowText row = drillRowText(drill, wording, input.checks);
        const std::int64_t started = drill.start.startedUtcMs;
        html += "<tr>" + element("td", reportDateTime(input, started));
        for (const std::string* text : {&row.table, &row.numbers, &row.order, &row.time, &row.extraTries, &row.note})
            html += element("td", *text);
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

// A chart for every table and top number with a finished drill, in the grids' order.
std::string charts(const ReportInput& input, const Wording& wording)
{
    std::string html;
    for (const Operation& table : allOperations()) {
        const std::string_view operation = table.token;
        std::set<int> tops;
        for (const DrillSummary& drill : input.drills) {
            if (drill.start.operation == operation)
                tops.insert(drill.start.topNumber);
        }
        for (const int top : tops) {
            const std::vector<DrillSummary> shown = chartDrills(input.drills, operation, top);
            if (shown.empty())
                continue;
            const std::string summary = chartSummary(shown, wording);
            html +=
                "<figure>" +
                element("h2",
                        fill(wording.text(Words::ReportChart), {tableName(operation, wording), std::to_string(top)})) +
                svgChart(chartGeometry(shown, 640, 220, *input.zone), summary) + element("p", summary) + "</figure>";
        }
    }
    return html;
}

} // namespace

std::vector<FluencyGrid> playerGrids(const ProgressRecord& record, const Player& player,
                                     const std::vector<DrillSummary>& drills, const TimeZone& zone,
                                     std::int64_t nowUtcMs)
{
    std::vector<FluencyGrid> grids;
    for (const Operation& operation : allOperations()) {
        const std::string sign(operation.sign);
        // A status and a review day need only the latest few attempts; years of them would take long to read.
        grids.push_back(fluencyGrid(operation.token, gridTopNumber(drills, operation.token),
                                    record.latestAttempts(player.id, sign, attemptsForReview), player.fluencyThreshold,
                                    zone, nowUtcMs, tablesFor(player, operation.token)));
    }
    return grids;
}

std::string reportPageStart(std::string_view language, std::string_view title, std::string_view extraStyle)
{
    return "<!DOCTYPE html>\n<html lang=\"" + escapeMarkup(language) + "\"><head><meta charset=\"utf-8\">" +
           element("title", title) + "<style>" + std::string(style) + std::string(extraStyle) +
           "</style></head><body>\n";
}

std::string reportPageEnd()
{
    return "\n</body></html>\n";
}

std::string reportDateTime(const ReportInput& input, std::int64_t utcMs)
{
    return input.dateTime ? input.dateTime(utcMs) : localDateTime(*input.zone, utcMs);
}

std::string isolatedName(std::string_view name)
{
    return "<bdi>" + escapeMarkup(name) + "</bdi>";
}

std::string reportBody(const ReportInput& input, const Wording& wording)
{
    const std::string heading = fill(escapeMarkup(wording.text(Words::ReportTitle)), {isolatedName(input.player.name)});
    std::string html =
        "<h1>" + heading + "</h1>" +
        element("p", fill(wording.text(Words::ReportWritten), {reportDateTime(input, input.writtenUtcMs)})) +
        legend(wording) + element("p", wording.counted(Words::DueInAll, static_cast<long long>(input.dueToday))) +
        element("p", retentionText(input.retention, wording)) + "\n";
    for (const FluencyGrid& grid : input.grids)
        html += gridSection(grid, wording) + "\n";
    html += "<section>" + element("h2", wording.text(Words::ReportDrills));
    html += input.drills.empty() ? element("p", wording.text(Words::ReportNoDrills)) : drillsTable(input, wording);
    return html + "</section>\n" + charts(input, wording) + checkScoresSection(input, wording);
}

std::string htmlReport(const ReportInput& input, const Wording& wording)
{
    // The name's direction kept to itself, so that a right-to-left name cannot reorder the words
    // around it: <bdi> in the page, the Unicode isolates in the title, which holds text only.
    const std::string title = fill(wording.text(Words::ReportTitle), {"\u2068" + input.player.name + "\u2069"});
    return reportPageStart(input.language, title) + reportBody(input, wording) + reportPageEnd();
}
