// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void complain(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

std::optional<QString> CommandLine::dataFolder(const QCoreApplication& application, const QString& defaultFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Drills a child in the arithmetic tables and keeps a record of the answers."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        u"data-dir"_s, tr("Keep the record of answers in <folder>, for example a shared folder or a USB stick."),
        tr("folder"));
    parser.addOption(dataDir);
    if (!parser.parse(application.arguments())) {
        complain(parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(u"help"_s))
        parser.showHelp(0); // ends the program
    if (parser.isSet(u"version"_s))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        complain(tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()));
        return std::nullopt;
    }
    if (!parser.isSet(dataDir))
        return defaultFolder;
    const QString folder = parser.value(dataDir);
    if (folder.trimmed().isEmpty()) {
        complain(tr("--data-dir needs a folder."));
        return std::nullopt;
    }
    return QDir::cleanPath(QDir(folder).absolutePath());
}
