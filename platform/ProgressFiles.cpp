// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressFiles.h"

#include "core/report/CsvExport.h"
#include "core/report/HtmlReport.h"
#include "core/review/Retention.h"
#include "core/review/Review.h"
#include "platform/LocalTimeZone.h"
#include "platform/Translation.h"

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

} // namespace

std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording)
{
    const QDateTime now = QDateTime::currentDateTime();
    const LocalTimeZone zone;
    ReportInput input;
    input.player = player;
    input.drills = record.drills(player.id);
    input.grids = playerGrids(record, player, input.drills, zone, now.toMSecsSinceEpoch());
    input.dueToday = dueCount(reviewsToday(record, player, zone, now.toMSecsSinceEpoch()));
    input.retention = retention(record, player, zone);
    input.writtenUtcMs = now.toMSecsSinceEpoch();
    input.zone = &zone;
    input.language = reportLanguage().toStdString();
    input.dateTime = [](std::int64_t utcMs) {
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMs), QLocale::ShortFormat).toStdString();
    };
    return htmlReport(input, wording);
}

std::string progressCsv(const ProgressRecord& record, const Player& player)
{
    return csvExport(player, record.drills(player.id), record.answers(player.id));
}

void writeProgressCsv(const ProgressRecord& record, const Player& player, OutputFile& file)
{
    CsvWriter csv(player, record.drills(player.id), [&file](std::string_view line) { file.write(line); });
    record.forEachAnswer(player.id, [&csv](const AnswerRow& answer) { csv.row(answer); });
}
