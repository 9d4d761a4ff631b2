// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/CheckScore.h"
#include "core/record/FluencyGrid.h"
#include "core/record/ProgressRecord.h"
#include "core/report/PracticeSummary.h"
#include "core/report/ReportDays.h"
#include "core/review/Retention.h"
#include "core/words/Wording.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a report of one player shows, read from the record.
struct ReportInput
{
    Player player;
    std::vector<FluencyGrid> grids;   // one an operation, in the choice screen's order
    std::vector<DrillSummary> drills; // of the days covered, newest first
    std::int64_t writtenUtcMs = 0;
    const TimeZone* zone = &utcZone(); // local time, for the charts' dates
    std::string language = "en";       // of the words, for the page's lang attribute
    // A moment as the desktop writes dates and times; ISO 8601 in local time when empty.
    std::function<std::string(std::int64_t utcMs)> dateTime;
    // For the adult: the facts due for review on the day it is written, in every operation of the
    // child's tables, and how well fluent facts lasted a long rest.
    std::size_t dueToday = 0;
    Retention retention;
    // The days the drills are of, named on every printed page; none: the drills' own days.
    std::optional<ReportDays> days;
    // A calendar day (days since 1970-01-01) as the reader's language writes a short date, for the
    // drills' days and the charts' dates; ISO 8601 when empty.
    std::function<std::string(std::int64_t day)> date;
    // What a parent reads first, at the top; none: the report opens with the grids.
    std::optional<PracticeSummary> summary;
    // Whether `retention` counts the re-checks of the days covered only, not of the whole record.
    bool retentionOfDaysOnly = false;
    std::vector<CheckScore> checks; // the times tables checks' scores, oldest first
};

// The grids of the four operations for a player, as the record stands at `nowUtcMs` in `zone`.
std::vector<FluencyGrid> playerGrids(const ProgressRecord& record, const Player& player,
                                     const std::vector<DrillSummary>& drills, const TimeZone& zone = utcZone(),
                                     std::int64_t nowUtcMs = 0);

// The report as one self-contained HTML page: no script, nothing fetched from elsewhere, the
// grids and charts inline SVG, laid out to print on A4 and on Letter alike: one page when one
// operation was drilled in the days covered, two when all four were. Only the grids of the
// operations drilled are drawn; the drills are told day by day.
std::string htmlReport(const ReportInput& input, const Wording& wording = englishWording());

// The parts of that page, for a page that holds several players' reports: the page's opening up
// to its body, in `language`, titled `title` and with `extraStyle` after the report's own; the
// body's content of one player's report, from its heading to its drills, its printed pages
// named `pageName` (a CSS name) and headed by the player's name and the days covered; the page's end.
std::string reportPageStart(std::string_view language, std::string_view title, std::string_view extraStyle = {});
std::string reportBody(const ReportInput& input, const Wording& wording = englishWording(),
                       std::string_view pageName = "report");
std::string reportPageEnd();
// The moment as the report writes it: input.dateTime's way, else ISO 8601 in its zone.
std::string reportDateTime(const ReportInput& input, std::int64_t utcMs);
// The day as the report writes it: input.date's way, else ISO 8601.
std::string reportDate(const ReportInput& input, std::int64_t day);
// Text as a CSS string, quotes included, that cannot end the string or the style around it.
std::string cssString(std::string_view text);
// A name in the page, its direction kept to itself: a right-to-left name cannot reorder the words
// around it.
std::string isolatedName(std::string_view name);
