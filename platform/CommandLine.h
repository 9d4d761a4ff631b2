// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReportCommand.h"
#include <QCoreApplication>

#include <QString>
#include <QStringList>

// The program's command line: --data-dir, --class-folder, --report, --export-csv,
// --export-facts-csv, --player, --class-report, --class, --weeks, --all, --help and --version.
// It is read before any application object exists, so that everything but the window (the files,
// the help, the version and every error) is done with no display.
// A folder typed or chosen, as the program keeps it: absolute, with '/' between its names (a
// Windows share \\school\3B is //school/3B).
QString absoluteFolder(const QString& typed);

// The class folder a record in no class joins at start: --class-folder's (`given`), else the one
// the installer set (`installed`); none when an adult on this computer left the class there
// (`left`): a class left stays left, whoever installed the computer.
QString classFolderAtStart(const QString& given, const QString& installed, const QString& left);

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Asks { Window, Files, Text, Error };

    struct Request
    {
        Asks asks = Asks::Error;
        QString folder;      // Window, Files: the record's
        QString classFolder; // Window: the class to join at start, if the record is in none; empty: none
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
