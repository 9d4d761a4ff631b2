// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns the argument list into a single Request: show the window, write files, print a text or
// report an error. The parser knows nothing of Qt's own options and would refuse them as unknown,
// so withoutQtOptions has to take them out before read is called. Inside read the checks run in a
// fixed order and the first mistake found is returned, which lets each later step rely on the
// earlier ones. The folder helpers bring paths to one absolute form, so that they can be compared
// as plain strings.
const QString dataDir = u"data-dir"_s;
const QString classFolder = u"class-folder"_s;

// Everything the program accepts has to be declared before parse runs, since an undeclared option
// makes parse fail.
void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        CommandLine::tr("Drills a child in the arithmetic tables and keeps a record of the answers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({dataDir,
                      CommandLine::tr("Keep the record of answers in <folder>, on this computer or a USB stick (not in "
                                      "a shared network folder)."),
                      CommandLine::tr("folder")});
    parser.addOption({classFolder,
                      CommandLine::tr("Join the class that shares through <folder> (a school share, a synced folder "
                                      "or a USB stick) at start, unless this record is in a class already. It "
                                      "only joins a class that a teacher started there."),
                      CommandLine::tr("folder")});
    addReportOptions(parser);
}

CommandLine::Request error(const QString& text)
{
    // The fields are filled by position, here and in read: a field added to Request or moved
    // within it changes what each of these lists means.
    return {CommandLine::Asks::Error, {}, {}, {}, text};
}

// What an option given with no value lacks.
QString emptyValue(const QString& option)
{
    if (option == dataDir)
        return CommandLine::tr("--data-dir needs a folder.");
    if (option == classFolder)
        return CommandLine::tr("--class-folder needs a folder.");
    if (option == u"player"_s)
        return CommandLine::tr("--player needs a name.");
    // The options left over in misusedOption's list each name a file, so one sentence serves them:
    // "report" gives "--report needs a file name."
    return CommandLine::tr("--%1 needs a file name.").arg(option);
}

// Each option is given once, with a value that is not blank: a second --player or an empty
// --report='' is a mistake in a script, and guessing which was meant would hide it.
std::optional<QString> misusedOption(const QCommandLineParser& parser)
{
    for (const QString& option :
         {dataDir, classFolder, u"report"_s, u"export-csv"_s, u"player"_s, u"class-report"_s, u"export-facts-csv"_s}) {
        // One entry for each time the option occurs: --player=A --player=B gives two and is
        // refused, while an option not given yields none and passes both tests.
        const QStringList values = parser.values(option);
        if (values.size() > 1)
            return CommandLine::tr("--%1 is given more than once.").arg(option);
        if (values.size() == 1 && values.constFirst().trimmed().isEmpty())
            return emptyValue(option);
    }
    return std::nullopt;
}

// One file would replace the other; standard output takes them all, one after the other.
std::optional<QString> sameFile(const ReportCommand& files)
{
    // "--report" and "--export-csv" have to stay first and second: that pair is picked out by its
    // indexes for a sentence of its own.
    const std::pair<QString, QString> named[] = {{u"--report"_s, files.reportFile},
                                                 {u"--export-csv"_s, files.csvFile},
                                                 {u"--class-report"_s, files.classReportFile},
                                                 {u"--export-facts-csv"_s, files.factsCsvFile}};
    for (std::size_t first = 0; first < std::size(named); ++first) {
        // Starting after `first` compares each pair once and no entry with itself.
        for (std::size_t second = first + 1; second < std::size(named); ++second) {
            // Compared in absolute form, so with /tmp as the current folder "a.csv" and
            // "/tmp/a.csv" are found to be the same file. Neither has to exist yet.
            const QString& path = named[first].second;
            if (!path.isEmpty() && path != u"-"_s &&
                QFileInfo(path).absoluteFilePath() == QFileInfo(named[second].second).absoluteFilePath()) {
                if (first == 0 && second == 1)
                    return CommandLine::tr("--report and --export-csv name the same file.");
                return CommandLine::tr("%1 and %2 name the same file.").arg(named[first].first, named[second].first);
            }
        }
    }
    return std::nullopt;
}

// The options of QGuiApplication and QApplication, with the ones that take a value; Qt reads
// each with one dash or two.
struct QtOption
{
    QLatin1StringView name;
    // Whether the value may stand as an argument of its own, to be dropped together with the name.
    bool takesValue;
};

constexpr std::array qtOptions{
    QtOption{"platform"_L1, true},        QtOption{"platformpluginpath"_L1, true},
    QtOption{"platformtheme"_L1, true},   QtOption{"plugin"_L1, true},
    QtOption{"qwindowgeometry"_L1, true}, QtOption{"geometry"_L1, true},
    QtOption{"qwindowtitle"_L1, true},    QtOption{"title"_L1, true},
    QtOption{"qwindowicon"_L1, true},     QtOption{"icon"_L1, true},
    QtOption{"session"_L1, true},         QtOption{"display"_L1, true},
    QtOption{"style"_L1, true},           QtOption{"stylesheet"_L1, true},
    QtOption{"qmljsdebugger"_L1, false},  QtOption{"reverse"_L1, false},
    QtOption{"widgetcount"_L1, false},    QtOption{"testability"_L1, false},
    QtOption{"nograb"_L1, false},         QtOption{"dograb"_L1, false},
};

// The Qt option `argument` is, if it is one.
const QtOption* qtOption(const QString& argument)
{
    if (!argument.startsWith(u'-'))
        return nullptr;
    // "-style", "--style" and "--style=fusion" all come down to "style". A lone "-" leaves an
    // empty name, which matches no entry.
    QStringView name = QStringView(argument).sliced(argument.startsWith(u"--"_s) ? 2 : 1);
    name = name.left(name.indexOf(u'=')); // all of it when there is no '='
    for (const QtOption& option : qtOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

} // namespace

QString absoluteFolder(const QString& typed)
{
    // A relative path is taken from the current folder. Empty text would become the current folder
    // itself, so callers rule it out first.
    return QDir::cleanPath(QDir(typed).absolutePath());
}

QString classFolderAtStart(const QString& given, const QString& installed, const QString& left)
{
    // A blank --class-folder counts as not given and falls back to the installed one.
    const QString asked = given.trimmed().isEmpty() ? installed.trimmed() : given.trimmed();
    if (asked.isEmpty())
        return {};
    const QString folder = absoluteFolder(asked);
    // Both sides are in the same form, so an installed "/srv/class/" matches a left "/srv/class"
    // and nothing is joined. This holds for a folder given on the command line too.
    return !left.isEmpty() && folder == absoluteFolder(left) ? QString() : folder;
}

QStringList CommandLine::withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The first argument is the program's name and is kept whatever it looks like.
        const QtOption* option = i == 0 ? nullptr : qtOption(arguments.at(i));
        if (!option) {
            kept << arguments.at(i);
            continue;
        }
        const bool valueJoined = arguments.at(i).contains(u'=');
        // In "-style fusion --all" the name and "fusion" both go and "--all" is read next; in
        // "-style=fusion --all" the value is part of the same argument, and skipping one more
        // would lose "--all".
        if (option->takesValue && !valueJoined)
            ++i; // its value, the next argument
    }
    return kept;
}

CommandLine::Request CommandLine::read(const QStringList& arguments, const QString& defaultFolder)
{
    QCommandLineParser parser;
    addOptions(parser);
    // parse only reports failure, where process would print the message and end the program
    // itself.
    if (!parser.parse(arguments))
        return error(parser.errorText());
    // Help and version come before the checks on the other options, so "--help stray" still prints
    // the help. An unknown option has already failed in parse.
    if (parser.isSet(u"help"_s))
        return {Asks::Text, {}, {}, {}, parser.helpText()};
    if (parser.isSet(u"version"_s))
        return {Asks::Text,
                {},
                {},
                {},
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    if (!parser.positionalArguments().isEmpty())
        return error(tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()));
    // Has to come before any folder is made absolute: a blank --data-dir would otherwise turn into
    // the current folder.
    if (const std::optional<QString> misused = misusedOption(parser))
        return error(*misused);
    if (const std::optional<QString> misused = misusedWeeks(parser))
        return error(*misused);
    const QString folder = parser.isSet(dataDir) ? absoluteFolder(parser.value(dataDir)) : defaultFolder;
    if (folder.isEmpty())
        return error(tr("Numbrio knows no folder for the record here; name one with --data-dir."));
    const bool anyCsv = parser.isSet(u"export-csv"_s) || parser.isSet(u"export-facts-csv"_s);
    if (parser.isSet(u"class"_s) && !anyCsv)
        return error(tr("--class goes with --export-csv or --export-facts-csv."));
    // --class --export-csv=a.csv --player=A is refused, but with --report=r.html added it passes,
    // since the player then has a report to apply to.
    if (parser.isSet(u"class"_s) && parser.isSet(u"player"_s) && !parser.isSet(u"report"_s))
        return error(tr("--class writes every child of the class; leave out --player."));
    if (const std::optional<ReportCommand> files = reportCommand(parser)) {
        if (parser.isSet(classFolder))
            return error(tr("--class-folder goes with the window, not with --report or --export-csv."));
        if (const std::optional<QString> same = sameFile(*files))
            return error(*same);
        return {Asks::Files, folder, {}, *files, {}};
    }
    // Reached only when reportCommand found no files to write, so --player has nothing to act on.
    if (parser.isSet(u"player"_s))
        return error(tr("--player goes with --report, --export-csv or --export-facts-csv."));
    const QString classAt = parser.isSet(classFolder) ? absoluteFolder(parser.value(classFolder).trimmed()) : QString();
    return {Asks::Window, folder, classAt, {}, {}};
}
