// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/ClassReport.h"
#include "core/report/CsvExport.h"

#include "fakes/CommaDecimalLocale.h"
#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr std::int64_t march14 = 20'526 * msPerDay; // 2026-03-14

// Two children, one with a name that HTML would take for markup, and one fluent fact.
class ClassReportTest : public testing::Test
{
protected:
    ClassReportTest()
    {
        ada = record.add("<Ada & Bo>").id;
        cy = record.add("Cy").id;
        const DrillId drill = record.addDrill(ada, {0, march14, "multiply", 10}, 125s).id;
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1000ms, march14 + 1000});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1200ms, march14 + 2000});
    }

    std::string report()
    {
        ClassReportInput input;
        input.standing = classStanding(record, record.players(), utcZone(), march14);
        for (const ChildStanding& child : input.standing.children) {
            const auto drills = record.drills(child.player.id);
            input.children.push_back({child.player,
                                      playerGrids(record, child.player, drills),
                                      drills,
                                      march14,
                                      &utcZone(),
                                      "en",
                                      {},
                                      0,
                                      {},
                                      {},
                                      {},
                                      {},
                                      false,
                                      {}});
        }
        input.page.writtenUtcMs = march14;
        return htmlClassReport(input);
    }

    FakeProgressRecord record;
    PlayerId ada = 0;
    PlayerId cy = 0;
};

std::size_t count(const std::string& text, std::string_view part)
{
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

// The class first, an operation at a time; then each child's own report, each on a page of its own.
TEST_F(ClassReportTest, opensWithTheClassThenAPageForEachChild)
{
    const std::string html = report();
    const std::size_t firstChild = html.find("<article class=\"child\">");
    ASSERT_NE(firstChild, std::string::npos);
    EXPECT_LT(html.find("<h1>Numbrio: the class&#39;s progress</h1>"), firstChild);
    std::size_t at = 0;
    for (const char* operation : {"Addition", "Subtraction", "Multiplication", "Division"}) {
        at = html.find(std::string("<h2>") + operation + "</h2><table class=\"class\">", at);
        ASSERT_NE(at, std::string::npos) << operation;
        EXPECT_LT(at, firstChild) << operation;
    }
    EXPECT_EQ(count(html, "<article class=\"child\">"), 2u);
    const std::size_t adaPage = html.find("<h1>Numbrio: <bdi>&lt;Ada &amp; Bo&gt;</bdi>&#39;s progress</h1>");
    const std::size_t cyPage = html.find("<h1>Numbrio: <bdi>Cy</bdi>&#39;s progress</h1>");
    EXPECT_LT(firstChild, adaPage);
    EXPECT_LT(adaPage, cyPage);
    EXPECT_NE(html.find("article.child { break-before: page;"), std::string::npos);
    // Each child's page is their report as it stands alone: the grids of what they drilled (Ada
    // multiplication, Cy nothing), and no chart of a single day.
    EXPECT_EQ(count(html, "<svg"), 1u);
    EXPECT_EQ(count(html, "No table was practised in these weeks"), 1u) << "Cy's";
    // Each child's printed pages are headed by that child's name, not the first child's.
    const std::size_t adaHead = html.find("@page child1 { @top-center { content: \"\u2068\\3c Ada & Bo\\3e \u2069 · ");
    const std::size_t cyHead = html.find("@page child2 { @top-center { content: \"\u2068Cy\u2069 · ");
    EXPECT_LT(firstChild, adaHead);
    EXPECT_LT(adaHead, adaPage);
    EXPECT_LT(adaPage, cyHead);
    EXPECT_LT(cyHead, cyPage);
    EXPECT_NE(html.find("<div class=\"report\" style=\"page: child2\">"), std::string::npos);
}

TEST_F(ClassReportTest, writesEveryNameAsTextAndTheCellsWithTheirNamesAndNumbers)
{
    const std::string html = report();
    EXPECT_EQ(html.find("<Ada"), std::string::npos);
    // A row of the class's table: the name isolated, the day and minutes, then a cell per table.
    EXPECT_NE(html.find("<th scope=\"row\"><bdi>&lt;Ada &amp; Bo&gt;</bdi></th><td>2026-03-14</td><td>3 minutes</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<th scope=\"row\"><bdi>Cy</bdi></th><td>never</td><td>0 minutes</td><td>none yet</td>"),
              std::string::npos);
    // 7 X 8 fluent: 1 of the 18 facts of the 7 and of the 8 times tables, in the colour of under a quarter.
    const std::string seven = "<td class=\"heat\" style=\"background:" + std::string(heatColour(1).fill) +
                              "; color:#000\" title=\"&lt;Ada &amp; Bo&gt;, 7 times table: 1 of 18 fluent\" "
                              "aria-label=\"&lt;Ada &amp; Bo&gt;, 7 times table: 1 of 18 fluent\">1</td>";
    EXPECT_NE(html.find(seven), std::string::npos);
    EXPECT_NE(html.find("title=\"Cy, 7 times table: 0 of 18 fluent\""), std::string::npos);
    for (const char* outside : {"<script", "http:", "https:", "src=", "href=", "url(", "<link", "<img"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

TEST_F(ClassReportTest, showsEachChildsLatestCheckAfterTheirMinutes)
{
    const DrillId check = record.addDrill(cy, {0, march14, "multiply", 12, false, DrillKind::Check}, 60s).id;
    for (const Attempt& attempt : {Attempt{0, 2000ms, 0}, Attempt{1, notAnsweredRight, 0}, Attempt{0, 3000ms, 0}})
        record.addAnswer(check, {6, "X", 7, 42}, attempt);

    EXPECT_NE(report().find("<th scope=\"row\"><bdi>Cy</bdi></th><td>2026-03-14</td><td>1 minute</td>"
                            "<td>2 out of 3 on 2026-03-14</td>"),
              std::string::npos);
}

// A page for a machine as much as for people: its pictures and numbers the same under any locale.
TEST_F(ClassReportTest, isWrittenAlikeUnderACommaDecimalLocale)
{
    const std::string inC = report();
    const CommaDecimalLocale german;
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    EXPECT_EQ(report(), inC);
}

// The class's CSV: every child's answers under one header, each line led by the child's name and
// UUID in the class.
TEST(ClassCsv, leadsEveryLineWithTheChildsNameAndUuidUnderOneHeader_underAnyLocale)
{
    const CommaDecimalLocale german;
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    std::string csv;
    const auto sink = [&csv](std::string_view line) { csv += line; };
    const Player ada{1, "Ada, the great"};
    const Player cy{2, "=Cy"};
    const DrillSummary drill{7, {1, march14, "multiply", 12, true}, true, true, 125s, 0};
    CsvWriter first(ada, "uuid-ada", {drill}, utcZone(), sink, true);
    first.row({7, {7, "X", 8, 56}, {0, 1500ms, march14 + 1000}});
    CsvWriter second(cy, "uuid-cy", {}, utcZone(), sink, false);
    second.row({9, {2, "+", 3, 5}, {1, 2000ms, march14 + 2000}});
    EXPECT_EQ(csv, "player,child_uuid,drill_started_utc,operation,top_number,order,kind,drill_finished,question,"
                   "answer,wrong_answers,seconds,answered_utc,helped\r\n"
                   "\"Ada, the great\",uuid-ada,2026-03-14T00:00:00+00:00,multiply,12,in order,tables,yes,7 X 8,56,0,"
                   "1.500,2026-03-14T00:00:01+00:00,0\r\n"
                   "'=Cy,uuid-cy,,,,,,,2 + 3,5,1,2.000,2026-03-14T00:00:02+00:00,0\r\n");
}
