// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressFiles.h"

#include "core/class/ClassStanding.h"
#include "core/report/ClassReport.h"
#include "core/report/CsvExport.h"
#include "core/report/FactCsv.h"
#include "core/report/HtmlReport.h"
#include "core/review/Retention.h"
#include "core/review/Review.h"
#include "platform/LocalTimeZone.h"
#include "platform/Translation.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// The language the report's words are in, as HTML names it: the one the program speaks, so
// English under C, POSIX or a language it has no words for.
QString reportLanguage()
{
    const QString language = Translation::chosen(QLocale().uiLanguages());
    return language.isEmpty() ? u"en"_s : QString(language).replace(u'_', u'-');
}

// A report page's own facts: when it was written, its dates as the desktop writes them, its language.
ReportInput pageInput(const TimeZone& zone, const QDateTime& now)
{
    ReportInput input;
    input.writtenUtcMs = now.toMSecsSinceEpoch();
    input.zone = &zone;
    input.language = reportLanguage().toStdString();
    input.dateTime = [](std::int64_t utcMs) {
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMs), QLocale::ShortFormat).toStdString();
    };
    input.date = [](std::int64_t day) {
        return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::ShortFormat).toStdString();
    };
    return input;
}

// What a report of the player's last `weeks` weeks reads, as the record stands at `now`.
ReportInput reportInput(const ProgressRecord& record, const Player& player, const TimeZone& zone, const QDateTime& now,
                        std::optional<int> weeks)
{
    ReportInput input = pageInput(zone, now);
    input.player = player;
    const std::vector<DrillSummary> drills = record.drills(player.id);
    input.days = reportDays(drills, weeks, zone, now.toMSecsSinceEpoch());
    input.drills = drillsWithin(drills, *input.days, zone);
    // The grids are the child's standing now, whatever the weeks.
    input.grids = playerGrids(record, player, drills, zone, now.toMSecsSinceEpoch());
    input.summary = practiceSummary(record, player, drills, zone, now.toMSecsSinceEpoch());
    input.dueToday = dueCount(reviewsToday(record, player, zone, now.toMSecsSinceEpoch()));
    // Over the weeks covered, the re-checks of those weeks: five years of answers are not read
    // for a report of four weeks.
    input.retention = weeks ? retentionSince(record, player, zone, dayStartUtcMs(zone, input.days->first))
                            : retention(record, player, zone);
    input.retentionOfDaysOnly = weeks.has_value();
    input.checks = checkScores(record, player.id, input.drills);
    return input;
}

} // namespace

std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording,
                           std::optional<int> weeks)
{
    const LocalTimeZone zone;
    return htmlReport(reportInput(record, player, zone, QDateTime::currentDateTime(), weeks), wording);
}

std::string classReport(const ProgressRecord& record, const ClassRoll& roll, const Wording& wording,
                        std::optional<int> weeks)
{
    const QDateTime now = QDateTime::currentDateTime();
    const LocalTimeZone zone;
    const std::vector<Player> children = classChildren(record.players(), roll);
    ClassReportInput input;
    input.standing = classStanding(record, children, zone, now.toMSecsSinceEpoch(), QLocale().firstDayOfWeek());
    for (const Player& child : children)
        input.children.push_back(reportInput(record, child, zone, now, weeks));
    input.page = pageInput(zone, now);
    return htmlClassReport(input, wording);
}

std::string progressCsv(const ProgressRecord& record, const Player& player)
{
    return csvExport(player, record.drills(player.id), record.answers(player.id), LocalTimeZone());
}

void writeProgressCsv(const ProgressRecord& record, const Player& player, OutputFile& file)
{
    const LocalTimeZone zone;
    CsvWriter csv(player, record.drills(player.id), zone, [&file](std::string_view line) { file.write(line); });
    record.forEachAnswer(player.id, [&csv](const AnswerRow& answer) { csv.row(answer); });
}

void writeClassCsv(const ProgressRecord& record, const ClassRoll& roll, OutputFile& file)
{
    const LocalTimeZone zone;
    bool header = true;
    for (const Player& child : classChildren(record.players(), roll)) {
        CsvWriter csv(
            child, roll.children.at(child.id), record.drills(child.id), zone,
            [&file](std::string_view line) { file.write(line); }, header);
        header = false;
        record.forEachAnswer(child.id, [&csv](const AnswerRow& answer) { csv.row(answer); });
    }
    if (header) {
        // No child yet: the header alone, so a script reads an empty class as one.
        CsvWriter(
            Player{}, std::string(), {}, zone, [&file](std::string_view line) { file.write(line); }, true);
    }
}

std::string progressFactCsv(const ProgressRecord& record, const Player& player)
{
    return factCsv(record, player, LocalTimeZone());
}

void writeFactCsv(const ProgressRecord& record, const Player& player, OutputFile& file)
{
    const LocalTimeZone zone;
    FactCsvWriter csv(zone, [&file](std::string_view line) { file.write(line); });
    csv.player(record, player);
}

void writeClassFactCsv(const ProgressRecord& record, const ClassRoll& roll, OutputFile& file)
{
    const LocalTimeZone zone;
    FactCsvWriter csv(
        zone, [&file](std::string_view line) { file.write(line); }, true);
    for (const Player& child : classChildren(record.players(), roll))
        csv.player(record, child, roll.children.at(child.id));
}
