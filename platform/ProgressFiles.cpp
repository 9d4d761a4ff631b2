// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressFiles.h"

#include "core/CsvExport.h"
#include "core/HtmlReport.h"
#include "platform/LocalTimeZone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSaveFile>

std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording)
{
    const QDateTime now = QDateTime::currentDateTime();
    const LocalTimeZone zone;
    ReportInput input;
    input.player = player;
    input.drills = record.drills(player.id);
    input.grids = playerGrids(record, player, input.drills, zone, now.toMSecsSinceEpoch());
    input.writtenUtcMs = now.toMSecsSinceEpoch();
    input.zone = &zone;
    input.language = QLocale().name().section(u'_', 0, 0).toStdString();
    input.dateTime = [](std::int64_t utcMs) {
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMs), QLocale::ShortFormat).toStdString();
    };
    return htmlReport(input, wording);
}

std::string progressCsv(const ProgressRecord& record, const Player& player)
{
    return csvExport(player, record.drills(player.id), record.answers(player.id));
}

std::optional<QString> writeWholeFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        return QCoreApplication::translate("ProgressFiles", "Cannot write %1: %2").arg(path, file.errorString());
    }
    return std::nullopt;
}
