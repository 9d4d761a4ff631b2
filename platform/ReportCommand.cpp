// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReportCommand.h"

#include "platform/ProgressFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace {

QString names(const std::vector<Player>& players)
{
    QStringList list;
    for (const Player& player : players)
        list << QString::fromStdString(player.name);
    return list.join(u", "_s);
}

// The player the command names, or the only one; else why not.
std::optional<Player> chosenPlayer(const ReportCommand& command, const std::vector<Player>& players,
                                   QTextStream& errors)
{
    if (players.empty()) {
        errors << QCoreApplication::translate("ReportCommand", "The record has no player yet.") << Qt::endl;
        return std::nullopt;
    }
    if (command.player.isEmpty()) {
        if (players.size() == 1)
            return players.front();
        errors << QCoreApplication::translate("ReportCommand", "Name a player with --player; the record has: %1")
                      .arg(names(players))
               << Qt::endl;
        return std::nullopt;
    }
    for (const Player& player : players) {
        if (QString::fromStdString(player.name) == command.player)
            return player;
    }
    errors << QCoreApplication::translate("ReportCommand", "No player named \"%1\"; the record has: %2")
                  .arg(command.player, names(players))
           << Qt::endl;
    return std::nullopt;
}

} // namespace

void addReportOptions(QCommandLineParser& parser)
{
    parser.addOption({u"report"_s,
                      QCoreApplication::translate(
                          "ReportCommand", "Write a player's progress report, an HTML page, to <file> and exit."),
                      QCoreApplication::translate("ReportCommand", "file")});
    parser.addOption(
        {u"export-csv"_s,
         QCoreApplication::translate("ReportCommand", "Write every answer of a player, as CSV, to <file> and exit."),
         QCoreApplication::translate("ReportCommand", "file")});
    parser.addOption({u"player"_s,
                      QCoreApplication::translate(
                          "ReportCommand", "The player of --report and --export-csv; needed when there are several."),
                      QCoreApplication::translate("ReportCommand", "name")});
}

std::optional<ReportCommand> reportCommand(const QCommandLineParser& parser)
{
    ReportCommand command{parser.value(u"report"_s), parser.value(u"export-csv"_s), parser.value(u"player"_s)};
    if (command.reportFile.isEmpty() && command.csvFile.isEmpty())
        return std::nullopt;
    return command;
}

int runReportCommand(const ReportCommand& command, const ProgressRecord& record, const Wording& wording,
                     QTextStream& errors)
{
    const std::optional<Player> player = chosenPlayer(command, record.players(), errors);
    if (!player)
        return 2;
    int failed = 0;
    const auto write = [&](const QString& path, const std::string& text) {
        if (const auto error = writeWholeFile(path, text)) {
            errors << *error << Qt::endl;
            failed = 1;
        }
    };
    if (!command.reportFile.isEmpty())
        write(command.reportFile, progressReport(record, *player, wording));
    if (!command.csvFile.isEmpty())
        write(command.csvFile, progressCsv(record, *player));
    return failed;
}
