// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a parent gets it on paper: written to HTML, printed to PDF by a real browser
// (Chromium, headless) on A4 and on Letter, and its pages counted and read back. Skipped only
// where no Chromium is installed, and never under CI.

#include "core/class/ClassStanding.h"
#include "core/record/CalendarTime.h"
#include "core/report/ClassReport.h"
#include "core/report/HtmlReport.h"
#include "core/report/ReportDays.h"

#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h> // mkdtemp

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

const std::int64_t writtenUtcMs = daysFromCivil(2026, 12, 14) * msPerDay + 20 * 3'600'000LL;

struct Table
{
    const char* operation;
    const char* sign;
    int top;
};

constexpr std::array allTables{Table{"add", "+", 20},      Table{"subtract", "-", 20}, Table{"multiply", "X", 12},
                               Table{"divide", "/", 12},   Table{"multiply", "X", 5},  Table{"add", "+", 10},
                               Table{"subtract", "-", 10}, Table{"divide", "/", 5}};

Fact factOf(const Table& table, int row, int column)
{
    const std::string sign = table.sign;
    if (sign == "+")
        return {row, sign, column, row + column};
    if (sign == "X")
        return {row, sign, column, row * column};
    if (sign == "-")
        return {row + column, sign, row, column};
    return {row * column, sign, row, column};
}

// Three drills a day for `days` days up to the day the report is written, each of the tables in
// turn from `tables`, a few answers in each, the times shortening as the child learns.
void practise(FakeProgressRecord& record, PlayerId player, const std::vector<Table>& tables, int days)
{
    const std::int64_t lastDay = localDay(utcZone(), writtenUtcMs);
    int turn = 0;
    for (std::int64_t day = lastDay - days + 1; day <= lastDay; ++day) {
        for (int drill = 0; drill < 3; ++drill, ++turn) {
            const Table& table = tables[static_cast<std::size_t>(turn) % tables.size()];
            const std::int64_t start = day * msPerDay + (16 + drill) * 3'600'000LL;
            const auto time = std::chrono::milliseconds(240'000 - 100 * (day - lastDay + days) + turn % 7 * 3000);
            const DrillId id =
                record.addDrill(player, {0, start, table.operation, table.top, drill % 2 == 0, DrillKind::Tables}, time)
                    .id;
            for (int question = 0; question < 4; ++question) {
                const int row = 2 + (turn + question) % (table.top - 1);
                const int column = 1 + (turn * 3 + question) % table.top;
                record.addAnswer(
                    id, factOf(table, row, column),
                    {question == 3 ? 1 : 0, std::chrono::milliseconds(1500 + 900 * question), start + question * 5000});
            }
        }
    }
}

FakeProgressRecord practised(const std::vector<Table>& tables, int days)
{
    FakeProgressRecord record;
    practise(record, record.add("Ada Lovelace").id, tables, days);
    return record;
}

ReportInput reportOf(const ProgressRecord& record, const Player& player, std::optional<int> weeks)
{
    const std::vector<DrillSummary> drills = record.drills(player.id);
    ReportInput input;
    input.player = player;
    input.days = reportDays(drills, weeks, utcZone(), writtenUtcMs);
    input.drills = drillsWithin(drills, *input.days, utcZone());
    input.grids = playerGrids(record, player, drills, utcZone(), writtenUtcMs);
    input.summary = practiceSummary(record, player, drills, utcZone(), writtenUtcMs);
    input.writtenUtcMs = writtenUtcMs;
    // The longest way a desktop writes a short date, as a parent's computer might.
    input.date = [](std::int64_t day) { return "Mon " + isoDate(day * msPerDay); };
    return input;
}

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool installed(const char* program)
{
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The text of each printed page of the HTML, as Chromium prints it on `paper` ("A4", "letter").
class Printer
{
public:
    // NUMBRIO_PAGES_DIR keeps the pages there, to be looked at.
    Printer()
    {
        if (const char* kept = std::getenv("NUMBRIO_PAGES_DIR")) {
            m_dir = kept;
            m_kept = true;
            fs::create_directories(m_dir);
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "numbrio-pages-XXXXXX").string();
        m_dir = ::mkdtemp(pattern.data());
    }
    ~Printer()
    {
        if (!m_kept)
            fs::remove_all(m_dir);
    }

    std::vector<std::string> pages(std::string html, const std::string& paper, const std::string& name)
    {
        // The paper as a printer's dialog would choose it, in front of the report's own style.
        html.replace(html.find("<style>"), 7, "<style>@page { size: " + paper + "; }");
        const fs::path page = m_dir / (name + "-" + paper + ".html");
        const fs::path pdf = m_dir / (name + "-" + paper + ".pdf");
        const fs::path text = m_dir / (name + "-" + paper + ".txt");
        std::ofstream(page, std::ios::binary) << html;
        const std::string print = "timeout 100 chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer "
                                  "--user-data-dir=" +
                                  (m_dir / ("profile-" + name + "-" + paper)).string() +
                                  " --print-to-pdf=" + pdf.string() + " file://" + page.string() + " >" +
                                  (m_dir / "chromium.log").string() + " 2>&1";
        EXPECT_EQ(std::system(print.c_str()), 0) << readAll(m_dir / "chromium.log");
        EXPECT_EQ(std::system(("pdftotext -layout " + pdf.string() + " " + text.string()).c_str()), 0);
        std::vector<std::string> pages;
        std::string all = readAll(text);
        for (std::size_t at = 0, next; (next = all.find('\f', at)) != std::string::npos; at = next + 1)
            pages.push_back(all.substr(at, next - at));
        return pages;
    }

private:
    fs::path m_dir;
    bool m_kept = false;
};

class PrintedPages : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* ci = std::getenv("CI");
        const bool underCi = ci && std::string(ci) == "true";
        if (!installed("chromium") || !installed("pdftotext")) {
            if (underCi)
                FAIL() << "CI must print the report: install chromium and poppler-utils (scripts/setup.sh)";
            GTEST_SKIP() << "chromium or pdftotext is not installed (scripts/setup.sh installs both): the printed "
                            "pages are not counted here";
        }
    }

    Printer printer;
};

} // namespace

struct Printed
{
    const char* what;
    std::vector<Table> tables;
    int days; // practised, up to the day the report is written
    std::size_t mostPages;
};

// Named in the test's output by what it is.
void PrintTo(const Printed& printed, std::ostream* out)
{
    *out << printed.what;
}

// One case a test, each printed twice: a browser's start is slow on a busy machine.
class PrintedReport : public PrintedPages, public testing::WithParamInterface<Printed>
{
};

TEST_P(PrintedReport, fitsItsPagesOnA4AndLetter_withTheNameAndDaysOnEach)
{
    const Printed& c = GetParam();
    const FakeProgressRecord record = practised(c.tables, c.days);
    const std::string html = htmlReport(reportOf(record, record.people.front(), defaultReportWeeks));
    for (const std::string paper : {"A4", "letter"}) {
        const std::vector<std::string> pages = printer.pages(html, paper, c.what);
        EXPECT_GE(pages.size(), 1u) << paper;
        EXPECT_LE(pages.size(), c.mostPages) << paper;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            EXPECT_NE(pages[page].find("Ada Lovelace"), std::string::npos) << paper << ", page " << page + 1;
            EXPECT_NE(pages[page].find("Mon 2026-11-17 to Mon 2026-12-14"), std::string::npos)
                << paper << ", page " << page + 1 << ":\n"
                << pages[page];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, PrintedReport,
    testing::Values(Printed{"oneOperation", {allTables[2], allTables[4]}, 28, 1},
                    Printed{"fourOperations", {allTables.begin(), allTables.end()}, 28, 2},
                    Printed{"fiveYearsTheLastFourWeeks", {allTables.begin(), allTables.end()}, 5 * 365, 2}),
    [](const testing::TestParamInfo<Printed>& info) { return std::string(info.param.what); });

TEST_F(PrintedPages, eachChildOfTheClassReportTakesTheirOwnPagesHeadedByTheirName)
{
    FakeProgressRecord record;
    practise(record, record.add("Ada Lovelace").id, {allTables[2]}, 28);
    practise(record, record.add("Cy Young").id, {allTables.begin(), allTables.end()}, 60);
    ClassReportInput input;
    input.standing = classStanding(record, record.players(), utcZone(), writtenUtcMs);
    for (const ChildStanding& child : input.standing.children)
        input.children.push_back(reportOf(record, child.player, 4));
    input.page.writtenUtcMs = writtenUtcMs;
    const std::string html = htmlClassReport(input);
    for (const std::string paper : {"A4", "letter"}) {
        const std::vector<std::string> pages = printer.pages(html, paper, "class");
        std::size_t ada = 0;
        std::size_t cy = 0;
        for (const std::string& page : pages) {
            // The page's head is its first line: a child's name there, the child's report below it.
            const std::string head = page.substr(0, page.find('\n', page.find_first_not_of(" \n")));
            const bool adaHead = head.find("Ada Lovelace") != std::string::npos;
            const bool cyHead = head.find("Cy Young") != std::string::npos;
            EXPECT_FALSE(adaHead && cyHead) << page;
            ada += adaHead ? 1 : 0;
            cy += cyHead ? 1 : 0;
        }
        EXPECT_EQ(ada, 1u) << paper;
        EXPECT_GE(cy, 1u) << paper;
        EXPECT_LE(cy, 2u) << paper;
    }
}
