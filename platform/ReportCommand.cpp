// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReportCommand.h"

#include "core/record/PlayerName.h"
#include "platform/ProgressFiles.h"
#include "platform/QtUnicodeText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns command-line options into a request for reports and CSVs and carries it out against a
// record. addReportOptions must have declared the options before reportCommand and misusedWeeks
// look them up in the parser; the one fills a ReportCommand, the other words what is wrong with
// --weeks or --all. runReportCommand first settles what can refuse the request (the record's
// health, the output paths, the player, the class), and then writes the files one after another
// through writeOutput.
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
    // A missing --player and an empty one look alike here. A record with one player needs no name;
    // with two or more, nobody is picked and the names are listed.
    if (command.player.isEmpty()) {
        if (players.size() == 1)
            return players.front();
        errors << QCoreApplication::translate("ReportCommand", "Name a player with --player; the record has: %1")
                      .arg(names(players))
               << Qt::endl;
        return std::nullopt;
    }
    for (const Player& player : players) {
        // As the record tells names apart: "zoë" typed in either Unicode form finds "Zoë".
        if (nameKey(player.name, QtUnicodeText()) == nameKey(command.player.toStdString(), QtUnicodeText()))
            return player;
    }
    // Both texts go into one arg call: with two chained calls, a typed name that holds "%2" would
    // itself be filled in.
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
    parser.addOption(
        {u"class-report"_s,
         QCoreApplication::translate("ReportCommand",
                                     "Write the report of the class this record belongs to, an HTML page, to <file> "
                                     "and exit."),
         QCoreApplication::translate("ReportCommand", "file")});
    parser.addOption(
        {u"export-facts-csv"_s,
         QCoreApplication::translate("ReportCommand", "Write where a player stands with each fact asked, as CSV, to "
                                                      "<file> and exit."),
         QCoreApplication::translate("ReportCommand", "file")});
    parser.addOption({u"class"_s, QCoreApplication::translate(
                                      "ReportCommand", "With --export-csv or --export-facts-csv: write every child of "
                                                       "the class, each line led by the child's name and UUID.")});
    parser.addOption(
        {u"weeks"_s,
         QCoreApplication::translate("ReportCommand",
                                     "With --report or --class-report: the drills of the last <weeks> weeks (4 unless "
                                     "told)."),
         QCoreApplication::translate("ReportCommand", "weeks")});
    parser.addOption({u"all"_s, QCoreApplication::translate(
                                    "ReportCommand", "With --report or --class-report: every drill of the record.")});
    parser.addOption(
        {u"player"_s,
         QCoreApplication::translate("ReportCommand", "The player of --report, --export-csv and "
                                                      "--export-facts-csv; needed when there are several."),
         QCoreApplication::translate("ReportCommand", "name")});
}

std::optional<ReportCommand> reportCommand(const QCommandLineParser& parser)
{
    // Filled by position, so the values must keep the order of the struct's fields: several are
    // QStrings, and a swap would still compile. weeks is not listed and keeps its default until it
    // is set below.
    ReportCommand command{parser.value(u"report"_s), parser.value(u"export-csv"_s),
                          parser.value(u"player"_s), parser.value(u"class-report"_s),
                          parser.isSet(u"class"_s),  parser.value(u"export-facts-csv"_s)};
    if (command.reportFile.isEmpty() && command.csvFile.isEmpty() && command.classReportFile.isEmpty() &&
        command.factsCsvFile.isEmpty())
        return std::nullopt;
    // --all wins over --weeks here. toInt gives 0 for a text that is no number, so "abc", "0" and
    // an absent --weeks leave the default, while " 6 " sets 6. Telling the user about a bad value
    // is left to misusedWeeks.
    if (parser.isSet(u"all"_s))
        command.weeks = std::nullopt;
    else if (const int weeks = parser.value(u"weeks"_s).trimmed().toInt(); weeks >= 1)
        command.weeks = weeks;
    return command;
}

std::optional<QString> misusedWeeks(const QCommandLineParser& parser)
{
    const bool weeks = parser.isSet(u"weeks"_s);
    const bool all = parser.isSet(u"all"_s);
    if (!weeks && !all)
        return std::nullopt;
    // Comes before the checks of the value, so --weeks without a report is told as that, whatever
    // number it has.
    if (parser.value(u"report"_s).isEmpty() && parser.value(u"class-report"_s).isEmpty())
        return QCoreApplication::translate("ReportCommand", "--weeks and --all go with --report or --class-report.");
    if (weeks && all)
        return QCoreApplication::translate("ReportCommand", "Give --weeks or --all, not both.");
    bool number = false;
    const QStringList values = parser.values(u"weeks"_s);
    // All the values are looked at, so --weeks given twice is refused as well: 2 and 6 are quoted
    // back as "2 6". constFirst is reached only when there is exactly one value.
    if (weeks && (values.size() != 1 || values.constFirst().trimmed().toInt(&number) < 1 || !number)) {
        return QCoreApplication::translate("ReportCommand", "--weeks needs a whole number of weeks from 1, not \"%1\".")
            .arg(values.join(u' '));
    }
    return std::nullopt;
}

namespace {

// Why the record cannot be read at all, naming its file.
QString unreadable(const RecordHealth& health)
{
    const QString file = QString::fromStdString(health.file);
    switch (health.fault) {
    case RecordFault::Missing:
        return QCoreApplication::translate("ReportCommand", "Numbrio has no record of any player here: there is no %1.")
            .arg(file);
    case RecordFault::Newer:
        return QCoreApplication::translate(
                   "ReportCommand",
                   "%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.")
            .arg(file);
    case RecordFault::Damaged:
        return QCoreApplication::translate("ReportCommand", "%1 is damaged: Numbrio cannot read it.").arg(file);
    case RecordFault::NotNumbrio:
        return QCoreApplication::translate("ReportCommand", "%1 is not a Numbrio record.").arg(file);
    case RecordFault::Busy:
        return QCoreApplication::translate("ReportCommand",
                                           "%1 is busy: another program holds it. Try again in a moment.")
            .arg(file);
    // These two have no sentence of their own and fall to the general one below. With no default
    // label, a compiler can warn when a new fault is left out of the switch.
    case RecordFault::None:
    case RecordFault::CannotWrite:
        break;
    }
    return QCoreApplication::translate("ReportCommand", "%1 cannot be read.").arg(file);
}

// Writes one file, made by `fill`; whether it is all there.
bool writeOutput(const QString& path, const std::function<void(OutputFile&)>& fill, QTextStream& errors)
{
    OutputFile file(path);
    // Holds the error of whichever step failed, open or commit. When opening fails, fill is not
    // run; when fill throws, commit is skipped and the exception passes on to runReportCommand.
    std::optional<QString> error = file.open();
    if (!error) {
        fill(file);
        error = file.commit();
    }
    if (error)
        errors << *error << Qt::endl;
    return !error;
}

} // namespace

int runReportCommand(const ReportCommand& command, const ProgressRecord& record, const Wording& wording,
                     QTextStream& errors)
{
    const RecordHealth health = record.health();
    if (health.fault != RecordFault::None) {
        errors << unreadable(health) << Qt::endl;
        return 2;
    }
    const QString recordFile = QString::fromStdString(health.file);
    // Every path is compared with the record's file before any output is opened, so a refused
    // second path cannot leave the first file already written. An empty path is an output not
    // asked for.
    for (const QString& output : {command.reportFile, command.csvFile, command.classReportFile, command.factsCsvFile}) {
        if (const std::optional<QString> refused =
                output.isEmpty() ? std::nullopt : refusedAsRecord(output, recordFile)) {
            errors << *refused << Qt::endl;
            return 2;
        }
    }
    try {
        std::optional<Player> player;
        // chosenPlayer runs only when a file of one player is asked, so a request for class files
        // alone needs no --player even with several players. Past this line `player` is set
        // wherever *player is used below.
        if (command.asksPlayer() && !(player = chosenPlayer(command, record.players(), errors)))
            return 2;
        std::optional<ClassRoll> roll;
        // asksClass covers --class as well as the class report, so `roll` is set wherever *roll is
        // used below.
        if (command.asksClass() && !(roll = record.classRoll())) {
            errors << QCoreApplication::translate("ReportCommand",
                                                  "%1 belongs to no class: it has no class report or class CSV.")
                          .arg(recordFile)
                   << Qt::endl;
            return 2;
        }
        bool written = true;
        if (!command.reportFile.isEmpty()) {
            // Made whole before the file is opened: a report cut off by a failed read is never begun.
            const std::string report = progressReport(record, *player, wording, command.weeks);
            const auto whole = [&report](OutputFile& file) { file.write(report); };
            written = writeOutput(command.reportFile, whole, errors);
        }
        if (!command.classReportFile.isEmpty()) {
            const std::string report = classReport(record, *roll, wording, command.weeks);
            const auto whole = [&report](OutputFile& file) { file.write(report); };
            // The call stands before `&& written`, so this file is still tried when the player's
            // report failed. One failure is enough to make the exit code 1.
            written = writeOutput(command.classReportFile, whole, errors) && written;
        }
        if (!command.csvFile.isEmpty()) {
            // Written as it is read: years of answers never stand in memory at once.
            const auto streamed = [&](OutputFile& file) {
                // A set `roll` is not enough to choose the class: --class-report fills it too, and
                // --export-csv beside it without --class still means one player's answers.
                if (roll && command.classCsv)
                    writeClassCsv(record, *roll, file);
                else
                    writeProgressCsv(record, *player, file);
            };
            written = writeOutput(command.csvFile, streamed, errors) && written;
        }
        if (!command.factsCsvFile.isEmpty()) {
            const auto streamed = [&](OutputFile& file) {
                // The same --class switch decides for both CSVs, so one run cannot mix the answers
                // of a class with the facts of one player.
                if (roll && command.classCsv)
                    writeClassFactCsv(record, *roll, file);
                else
                    writeFactCsv(record, *player, file);
            };
            written = writeOutput(command.factsCsvFile, streamed, errors) && written;
        }
        return written ? 0 : 1;
    } catch (const RecordReadError& error) {
        // Reached by a failed read anywhere in the block, even halfway through a CSV. Files
        // committed before it stay where they are, and those after it are not begun.
        errors << QCoreApplication::translate("ReportCommand", "Cannot read %1: %2")
                      .arg(recordFile, QString::fromStdString(error.what()))
               << Qt::endl;
        return 1;
    }
}
