// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/ClassReport.h"

#include "core/drill/OperationTable.h"
#include "core/report/DrillRowText.h"
#include "core/report/SvgPictures.h"

namespace {

// The heat map's tables are wide: a smaller type, and every child's report begins a page.
constexpr std::string_view classStyle = R"(
table.class { width: auto; font-size: 8pt; }
table.class th, table.class td { padding: 0.6mm 1mm; border: 1px solid #ccc; }
table.class td.heat { text-align: center; min-width: 5mm; }
article.child { break-before: page; page-break-before: always; }
)";

// Puts `content` and `attributes` in as they stand, so both must already be markup: plain words go
// through text(), and a caller that builds attributes escapes the values itself. The space before
// the attributes is added here.
std::string cell(std::string_view tag, std::string_view content, std::string_view attributes = {})
{
    // Appended rather than joined with +: GCC 12 at -O2 sees an overlap in the join that is not there.
    std::string html;
    html.append("<").append(tag);
    if (!attributes.empty())
        html.append(" ").append(attributes);
    html.append(">").append(content).append("</").append(tag).append(">");
    return html;
}

// For plain words only: markup passed here would be escaped and show its tags on the page.
std::string text(std::string_view tag, std::string_view words)
{
    return cell(tag, escapeMarkup(words));
}

// Takes its colours from heatColour, as heatCell does, so a swatch and the cells of its step
// match. Steps run from 0 to heatSteps - 1.
std::string classLegend(const Wording& wording)
{
    std::string html = "<p class=\"legend\">" + escapeMarkup(wording.text(Words::ClassLegend));
    for (int step = 0; step < heatSteps; ++step) {
        const HeatColour colour = heatColour(step);
        html += " <span class=\"swatch\" style=\"width:auto; padding:0 1mm; background:" + std::string(colour.fill) +
                "; color:" + (colour.dark ? "#fff" : "#000") + "\">" + escapeMarkup(heatStepText(step, wording)) +
                "</span>";
    }
    return html + "</p>";
}

// The cell shows only the number of fluent facts; its colour comes from the step heatStep gives
// the table. The longer description is escaped once and set twice, as the tooltip and as the name
// a screen reader speaks.
std::string heatCell(const ChildStanding& child, std::string_view operation, const TableStanding& table,
                     const Wording& wording)
{
    const HeatColour colour = heatColour(heatStep(table));
    const std::string name = escapeMarkup(classCellName(child.player.name, operation, table, wording));
    return cell("td", std::to_string(table.fluent),
                "class=\"heat\" style=\"background:" + std::string(colour.fill) + "; color:" +
                    (colour.dark ? "#fff" : "#000") + "\" title=\"" + name + "\" aria-label=\"" + name + "\"");
}

// One operation's heat map: a row for each child, a column for each table.
std::string operationTable(const ClassStanding& standing, std::size_t operation, const Wording& wording)
{
    const std::string_view token = allOperations()[operation].token;
    // The first child's tables head the columns for everyone, so all children need the same tables
    // in the same order, or numbers land under the wrong heading. front() needs at least one
    // child, which htmlClassReport checks before it calls.
    const std::vector<TableStanding>& first = standing.children.front().operations.at(operation).tables;
    std::string html =
        "<section>" + text("h2", tableName(token, wording)) + "<table class=\"class\"><thead><tr>" +
        text("th", wording.text(Words::ClassColumnChild)) + text("th", wording.text(Words::ClassColumnLastPractised)) +
        text("th", wording.text(Words::ClassColumnThisWeek)) + text("th", wording.text(Words::ClassColumnLatestCheck));
    for (const TableStanding& table : first)
        html += cell("th", std::to_string(table.table), "scope=\"col\"");
    html += "</tr></thead><tbody>";
    for (const ChildStanding& child : standing.children) {
        // cell() does not escape, so what isolatedName returns goes in as markup, unlike the three
        // columns after it, which text() escapes.
        html += "<tr>" + cell("th", isolatedName(child.player.name), "scope=\"row\"") +
                text("td", lastPractisedText(child, wording)) + text("td", thisWeekText(child, wording)) +
                text("td", latestCheckText(child, wording));
        for (const TableStanding& table : child.operations.at(operation).tables)
            html += heatCell(child, token, table, wording);
        html += "</tr>";
    }
    return html + "</tbody></table></section>\n";
}

} // namespace

// Joins the parts in reading order: page start with the class's style, heading, date written,
// legend, heat maps, then the children's reports. `input.page` serves only for the language and
// for writing the date; the children's own inputs fill their reports.
std::string htmlClassReport(const ClassReportInput& input, const Wording& wording)
{
    const std::string title = wording.text(Words::ClassReportTitle);
    std::string html =
        reportPageStart(input.page.language, title, classStyle) + text("h1", title) +
        text("p", fill(wording.text(Words::ReportWritten), {reportDateTime(input.page, input.page.writtenUtcMs)})) +
        classLegend(wording) + "\n";
    if (!input.standing.children.empty()) {
        // The index picks both the operation's token and the entry in each child's `operations`,
        // so the two lists must keep the same order.
        for (std::size_t operation = 0; operation < allOperations().size(); ++operation)
            html += operationTable(input.standing, operation, wording);
    }
    // Each child's pages named apart, so each is headed by that child's name.
    for (std::size_t child = 0; child < input.children.size(); ++child) {
        // Counted from 1: the first child gets "child1", the second "child2". The article's class
        // is what makes classStyle begin a new page.
        html += "<article class=\"child\">\n" +
                reportBody(input.children[child], wording, "child" + std::to_string(child + 1)) + "</article>\n";
    }
    return html + reportPageEnd();
}
