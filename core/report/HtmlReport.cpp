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

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace {

// Margins that leave the same printable width on A4 (210 mm) and Letter (216 mm); the page
// itself follows the printer's paper, and its head (the player and the days) sits in the top
// margin of every page. Colours print as they show, so the grid keeps its meaning on paper; the
// marks keep it in black and white. Grids and charts stand two side by side, so that four
// operations take two pages and one takes one.
constexpr std::string_view style = R"(
@page { margin: 16mm 12mm 12mm; }
body { font-family: sans-serif; font-size: 10pt; color: #111; max-width: 186mm; margin: 0 auto; }
h1 { font-size: 16pt; margin: 0 0 1mm; }
h2 { font-size: 12pt; margin: 3mm 0 1mm; }
h3 { font-size: 10.5pt; margin: 1mm 0; }
p { margin: 1mm 0; }
section, figure, .pictures > * { break-inside: avoid; page-break-inside: avoid; }
figure { margin: 0; }
svg { max-width: 100%; height: auto; font-size: 11px; }
svg.grid text { font-size: 12px; }
.pictures { display: flex; flex-wrap: wrap; gap: 3mm 6mm; }
.pictures > * { width: 88mm; }
.pictures svg { width: 100%; }
.grid-box svg { width: 62mm; }
.reading, .counts, .legend { font-size: 9pt; }
ul.days { columns: 2; column-gap: 6mm; padding: 0; margin: 1mm 0; list-style: none; font-size: 9pt; }
ul.days li { break-inside: avoid; page-break-inside: avoid; }
.legend span { display: inline-block; margin-right: 4mm; }
.summary { display: flex; gap: 6mm; border: 1px solid #bbb; padding: 1.5mm 3mm; margin: 2mm 0; }
.summary > div { flex: 1 1 0; }
.summary ul { margin: 0.5mm 0; padding-left: 4mm; }
.summary ul.standings { list-style: none; padding: 0; font-size: 8.5pt; }
.strip span { display: inline-block; width: 4mm; height: 4mm; margin-right: 0.8mm; border: 1px solid #777; }
.swatch { display: inline-block; min-width: 1.2em; box-sizing: border-box; padding: 0 1px; text-align: center; border: 1px solid #999; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
)";

// The chart's size in the SVG's units: drawn 88 mm wide, it keeps its type readable.
constexpr double chartWidth = 440;
constexpr double chartHeight = 160;

std::string element(std::string_view tag, std::string_view content, std::string_view className = {})
{
    std::string html;
    html.append("<").append(tag);
    if (!className.empty())
        html.append(" class=\"").append(className).append("\"");
    html.append(">").append(escapeMarkup(content)).append("</").append(tag).append(">");
    return html;
}

std::string localDateTime(const TimeZone& zone, std::int64_t utcMs)
{
    return isoDateTime(utcMs + zone.offsetMs(utcMs));
}

// The sign a reader knows an operation by.
std::string_view readerSign(std::string_view operation)
{
    if (operation == "add")
        return "+";
    if (operation == "subtract")
        return "\u2212";
    if (operation == "multiply")
        return "\u00d7";
    if (operation == "divide")
        return "\u00f7";
    return operation;
}

// The summary's days as small squares, oldest first, filled where the child practised.
std::string dayStrip(const PracticeSummary& summary, const Wording& wording)
{
    std::string html =
        "<p class=\"strip\" role=\"img\" aria-label=\"" + escapeMarkup(practisedDaysText(summary, wording)) + "\">";
    for (const PracticeDay& day : summary.days) {
        const bool practised = day.time > std::chrono::milliseconds{};
        html += "<span style=\"background:" +
                std::string(practised ? statusColour(FactStatus::Fluent) : std::string_view("#ffffff")) + "\"></span>";
    }
    return html + "</p>";
}

// The summary a parent reads first: the days practised, each operation's growth and what to
// practise next beside the standings explained in words, each with its colour and mark.
std::string summarySection(const ReportInput& input, const PracticeSummary& summary, const Wording& wording)
{
    std::string html = "<section class=\"summary\"><div>" + element("p", practisedDaysText(summary, wording)) +
                       dayStrip(summary, wording) + "<ul>";
    for (const OperationGrowth& growth : summary.operations)
        html += element("li", growthText(growth, wording));
    html += "</ul>" + element("p", nextToPractiseText(summary, wording)) + "</div><div><ul class=\"standings\">";
    const std::vector<std::string> sentences = statusLegend(input.player, wording);
    const std::array<std::string, 5> marks{
        std::string(statusMark(FactStatus::Fluent)), std::string(statusMark(FactStatus::Slow)),
        std::string(statusMark(FactStatus::Missed)), std::string(statusMark(FactStatus::NotYetAsked)),
        std::string(statusMark(FactStatus::Slow)) + std::string(dueMark)};
    const std::array colours{statusColour(FactStatus::Fluent), statusColour(FactStatus::Slow),
                             statusColour(FactStatus::Missed), statusColour(FactStatus::NotYetAsked),
                             statusColour(FactStatus::Slow)};
    for (std::size_t at = 0; at < sentences.size() && at < marks.size(); ++at) {
        html += "<li><span class=\"swatch\" style=\"background:" + std::string(colours[at]) + "\">" + marks[at] +
                "</span> " + escapeMarkup(sentences[at]) + "</li>";
    }
    return html + "</ul></div></section>\n";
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

// How to read a grid whose columns are the answers, not the second number.
std::string gridReading(std::string_view operation, const Wording& wording)
{
    if (operation == "subtract")
        return element("p", wording.text(Words::ReportReadSubtraction), "reading");
    if (operation == "divide")
        return element("p", wording.text(Words::ReportReadDivision), "reading");
    return {};
}

std::string gridBox(const FluencyGrid& grid, const Wording& wording)
{
    return "<section class=\"grid-box\">" + element("h2", tableName(grid.operation, wording)) +
           element("p", countsText(countStatuses(grid), wording), "counts") + "<figure>" + svgGrid(grid, wording) +
           "</figure>" + gridReading(grid.operation, wording) + "</section>";
}

// The grids of the operations drilled in the days covered: the child's standing now in what
// they practised, not empty grids of what they did not.
std::string grids(const ReportInput& input, const std::vector<std::string>& drilled, const Wording& wording)
{
    std::string html;
    for (const FluencyGrid& grid : input.grids) {
        if (std::find(drilled.begin(), drilled.end(), grid.operation) != drilled.end())
            html += gridBox(grid, wording) + "\n";
    }
    return html;
}

// The top number of the operation's chart: the one drilled most in the days covered, the
// larger of two drilled as often.
std::optional<int> chartTop(const std::vector<DrillSummary>& drills, std::string_view operation)
{
    std::map<int, int> counts;
    for (const DrillSummary& drill : drills) {
        if (drill.start.operation == operation && !chartDrills({drill}, operation, drill.start.topNumber).empty())
            ++counts[drill.start.topNumber];
    }
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
        return one.second < other.second || (one.second == other.second && one.first < other.first);
    });
    return most == counts.end() ? std::nullopt : std::optional<int>(most->first);
}

bool oneDay(const std::vector<DrillSummary>& drills, const TimeZone& zone)
{
    return localDay(zone, drills.front().start.startedUtcMs) == localDay(zone, drills.back().start.startedUtcMs);
}

// An operation's chart, titled, its axes named; the drills of a single day told in a sentence,
// as a chart of one day shows nothing.
std::string chart(const ReportInput& input, std::string_view operation, int top, const Wording& wording)
{
    const std::vector<DrillSummary> shown = chartDrills(input.drills, operation, top);
    const std::string title =
        fill(wording.text(Words::ReportChart), {tableName(operation, wording), std::to_string(top)});
    const std::string summary = chartSummary(shown, wording);
    if (oneDay(shown, *input.zone)) {
        const std::string day = reportDate(input, localDay(*input.zone, shown.front().start.startedUtcMs));
        return "<figure>" + element("h3", title) +
               element("p", fill(wording.text(Words::ReportChartOneDay), {day, summary})) + "</figure>";
    }
    const auto dayText = [&input](std::int64_t day) { return reportDate(input, day); };
    const ChartAxes axes{wording.text(Words::ChartAxisTime), wording.text(Words::ChartAxisDay)};
    return "<figure>" + element("h3", title) +
           svgChart(chartGeometry(shown, chartWidth, chartHeight, *input.zone, dayText), summary, axes) +
           element("p", summary, "counts") + "</figure>";
}

// A chart for each operation drilled, of its table drilled most, in the grids' order.
std::string charts(const ReportInput& input, const std::vector<std::string>& drilled, const Wording& wording)
{
    std::string html;
    for (const std::string& operation : drilled) {
        if (const std::optional<int> top = chartTop(input.drills, operation))
            html += chart(input, operation, *top, wording) + "\n";
    }
    return html;
}

std::string dayLine(const ReportInput& input, const DrillDay& day, const Wording& wording)
{
    std::vector<std::string> signs;
    for (const std::string& operation : day.operations)
        signs.emplace_back(readerSign(operation));
    // Whole minutes, rounded up: a day with a short drill still reads as a day practised.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(day.time).count();
    return element("li", fill(wording.text(Words::ReportDayLine),
                              {reportDate(input, day.day), wording.counted(Words::CountDrills, day.drills),
                               wording.counted(Words::Minutes, minutes), joinedList(signs, wording)}));
}

ReportDays coveredDays(const ReportInput& input)
{
    if (input.days)
        return *input.days;
    if (input.drills.empty())
        return {};
    return {localDay(*input.zone, input.drills.back().start.startedUtcMs),
            localDay(*input.zone, input.drills.front().start.startedUtcMs)};
}

std::string coveredText(const ReportInput& input, const Wording& wording)
{
    const ReportDays days = coveredDays(input);
    return fill(wording.text(Words::ReportCovers), {reportDate(input, days.first), reportDate(input, days.last)});
}

std::string drillDaysSection(const ReportInput& input, const Wording& wording)
{
    std::string html = "<section>" + element("h2", wording.text(Words::ReportDrills));
    if (input.drills.empty()) {
        const ReportDays days = coveredDays(input);
        return html +
               element("p", input.days ? fill(wording.text(Words::ReportNoDrillsWithin),
                                              {reportDate(input, days.first), reportDate(input, days.last)})
                                       : wording.text(Words::ReportNoDrills)) +
               "</section>\n";
    }
    html += "<ul class=\"days\">";
    for (const DrillDay& day : drillDays(input.drills, *input.zone))
        html += dayLine(input, day, wording);
    return html + "</ul></section>\n";
}

// The retention figure of the days covered; none of them said of those days, not of the record.
std::string keptText(const ReportInput& input, const Wording& wording)
{
    if (input.retentionOfDaysOnly && input.retention.rechecked == 0)
        return wording.text(Words::ReportRetentionNoneWithin);
    return retentionText(input.retention, wording);
}

// The player's name and the days covered at the head of every printed page: in the page's top
// margin, where the browser prints it on each page of the report named `pageName`.
std::string pageHead(const ReportInput& input, const Wording& wording, std::string_view pageName)
{
    const std::string head = fill(wording.text(Words::ReportPageHead),
                                  {"\u2068" + input.player.name + "\u2069", coveredText(input, wording)});
    return "<style>@page " + std::string(pageName) + " { @top-center { content: " + cssString(head) +
           "; font: 9pt sans-serif; color: #444; } }</style>";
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

std::string reportDate(const ReportInput& input, std::int64_t day)
{
    return input.date ? input.date(day) : isoDate(day * msPerDay);
}

std::string cssString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Escaped as hexadecimal code points, each ended by a blank that CSS takes as part of it.
        if (c == '"' || c == '\\' || c == '<' || c == '>' || c == '\n' || c == '\r') {
            static constexpr char digits[] = "0123456789abcdef";
            const auto code = static_cast<unsigned char>(c);
            quoted += '\\';
            if (code >= 16)
                quoted += digits[code / 16];
            quoted += digits[code % 16];
            quoted += ' ';
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string isolatedName(std::string_view name)
{
    return "<bdi>" + escapeMarkup(name) + "</bdi>";
}

std::string reportBody(const ReportInput& input, const Wording& wording, std::string_view pageName)
{
    const std::string heading = fill(escapeMarkup(wording.text(Words::ReportTitle)), {isolatedName(input.player.name)});
    const std::vector<std::string> drilled = operationsDrilled(input.drills);
    std::string html =
        pageHead(input, wording, pageName) + "<div class=\"report\" style=\"page: " + std::string(pageName) +
        "\"><h1>" + heading + "</h1>" +
        element("p", coveredText(input, wording) + " \u2014 " +
                         fill(wording.text(Words::ReportWritten), {reportDateTime(input, input.writtenUtcMs)})) +
        element("p", wording.counted(Words::DueInAll, static_cast<long long>(input.dueToday))) +
        element("p", keptText(input, wording)) + "\n";
    if (input.summary)
        html += summarySection(input, *input.summary, wording);
    if (drilled.empty())
        html += element("p", wording.text(Words::ReportNoGrids));
    else
        html += (input.summary ? std::string() : legend(wording) + "\n") + "<div class=\"pictures\">\n" +
                grids(input, drilled, wording) + charts(input, drilled, wording) + "</div>\n";
    return html + checkScoresSection(input, wording) + drillDaysSection(input, wording) + "</div>\n";
}

std::string htmlReport(const ReportInput& input, const Wording& wording)
{
    // The name's direction kept to itself, so that a right-to-left name cannot reorder the words
    // around it: <bdi> in the page, the Unicode isolates in the title, which holds text only.
    const std::string title = fill(wording.text(Words::ReportTitle), {"\u2068" + input.player.name + "\u2069"});
    return reportPageStart(input.language, title) + reportBody(input, wording) + reportPageEnd();
}
