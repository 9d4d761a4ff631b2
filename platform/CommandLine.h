// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReportCommand.h"
#include <QCoreApplication>

#include <QString>

#include <optional>

// The program's command line: --data-dir, --help and --version.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    struct Report
    {
        QString folder; // the record's
        ReportCommand command;
    };

    // What --report or --export-csv ask for, read before any application object exists, so
    // that they can be written with no display; nothing when neither is asked.
    static std::optional<Report> report(int argc, char* argv[], const QString& defaultFolder);
    // Whether the command line asks only for --help or --version, which need no display either.
    static bool asksForText(int argc, char* argv[]);
    // The folder the record of answers goes in: --data-dir's, else `defaultFolder`. --help and
    // --version print and end the program; for anything it cannot use, the error goes to stderr
    // and the answer is nothing.
    static std::optional<QString> dataFolder(const QCoreApplication& application, const QString& defaultFolder);
};
