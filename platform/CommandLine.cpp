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

QString dataDirName()
{
    return u"data-dir"_s;
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        CommandLine::tr("Drills a child in the arithmetic tables and keeps a record of the answers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({dataDirName(),
                      CommandLine::tr("Keep the record of answers in <folder>, on this computer or a USB stick (not in "
                                      "a shared network folder)."),
                      CommandLine::tr("folder")});
    addReportOptions(parser);
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

bool CommandLine::asksForText(int argc, char* argv[])
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.parse(argumentsOf(argc, argv)) && (parser.isSet(u"help"_s) || parser.isSet(u"version"_s));
}

std::optional<CommandLine::Report> CommandLine::report(int argc, char* argv[], const QString& defaultFolder)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(argumentsOf(argc, argv)))
        return std::nullopt; // the program's own parse says what is wrong
    const std::optional<ReportCommand> command = reportCommand(parser);
    if (!command)
        return std::nullopt;
    const QString folder = parser.value(dataDirName());
    return Report{folder.trimmed().isEmpty() ? defaultFolder : QDir::cleanPath(QDir(folder).absolutePath()), *command};
}

std::optional<QString> CommandLine::dataFolder(const QCoreApplication& application, const QString& defaultFolder)
{
    QCommandLineParser parser;
    addOptions(parser);
    const QString dataDir = dataDirName();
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
