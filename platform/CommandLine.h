// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReportCommand.h"
#include <QCoreApplication>

#include <QString>
#include <QStringList>

// The program's command line: --data-dir, --report, --export-csv, --player, --class-report, --class,
// --help and --version.
// It is read before any application object exists, so that everything but the window (the files,
// the help, the version and every error) is done with no display.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Asks { Window, Files, Text, Error };

    struct Request
    {
        Asks asks = Asks::Error;
        QString folder;      // Window, Files: the record's
        ReportCommand files; // Files
        QString text;        // Text: the help or the version, for standard output; Error: what is wrong
    };

    // What `arguments` (the program's name first, Qt's own options taken out) ask for. The record
    // goes in --data-dir's folder, else in `defaultFolder`.
    static Request read(const QStringList& arguments, const QString& defaultFolder);

    // `arguments` without the options Qt itself reads (-platform offscreen, -style fusion...): the
    // window's application object takes them, and every other mode does without them.
    static QStringList withoutQtOptions(const QStringList& arguments);
};
