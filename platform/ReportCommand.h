// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"
#include "core/report/ReportDays.h"
#include "core/words/Wording.h"

#include <QString>

#include <optional>

class QCommandLineParser;
class QTextStream;

// `numbrio --report FILE.html [--player NAME]`, `numbrio --export-csv FILE.csv [--player NAME]`
// and `numbrio --export-facts-csv FILE.csv [--player NAME]`: the window's report and CSVs written
// with no window, the record only read. "-" writes to standard output. For a record that belongs
// to a class, `--class-report FILE.html` writes the class's report, and `--export-csv FILE.csv
// --class` and `--export-facts-csv FILE.csv --class` every child's answers or facts. A report
// covers the last four weeks, `--weeks N` the last N, `--all` the whole record.

struct ReportCommand
{
    QString reportFile;                            // empty: no report asked
    QString csvFile;                               // empty: no CSV asked
    QString player;                                // empty: the only player
    QString classReportFile = {};                  // empty: no class report asked
    bool classCsv = false;                         // the CSVs are the class's, not one player's
    QString factsCsvFile = {};                     // empty: no CSV of the facts asked
    std::optional<int> weeks = defaultReportWeeks; // of the reports; none: the whole record

    // Whether a file of the class is asked for.
    bool asksClass() const { return classCsv || !classReportFile.isEmpty(); }
    // Whether a file of one player is asked for.
    bool asksPlayer() const
    {
        return !reportFile.isEmpty() || ((!csvFile.isEmpty() || !factsCsvFile.isEmpty()) && !classCsv);
    }
};

void addReportOptions(QCommandLineParser& parser);
// What the command line asks, or nothing when it asks for neither file.
std::optional<ReportCommand> reportCommand(const QCommandLineParser& parser);
// Why --weeks or --all cannot stand as given: a count of weeks that is not a whole number from 1,
// both at once, or either without a report.
std::optional<QString> misusedWeeks(const QCommandLineParser& parser);

// Writes the files asked for from `record`, opened only for reading; the exit code: 0 when every
// file was written; 2 when nothing was begun (a record that cannot be read, an output that is the
// record itself, no player to write); 1 when a file could not be written whole or the record
// failed as it was read. A file that is not all there is never left in the user's file's place.
// Errors go to `errors` in words a teacher's script can show as they stand, the record named.
int runReportCommand(const ReportCommand& command, const ProgressRecord& record, const Wording& wording,
                     QTextStream& errors);
