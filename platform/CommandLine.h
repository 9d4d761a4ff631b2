// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The program's command line: --data-dir, --help and --version.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The folder the record of answers goes in: --data-dir's, else `defaultFolder`. --help and
    // --version print and end the program; for anything it cannot use, the error goes to stderr
    // and the answer is nothing.
    static std::optional<QString> dataFolder(const QCoreApplication& application, const QString& defaultFolder);
};
