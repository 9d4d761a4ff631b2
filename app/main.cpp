// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the layers together: the user's language, the shared state, the operating system's
// services, the screens, and the forms runtime that starts at the choice screen. Asked for a
// report or a CSV on the command line, it writes them with no window at all.

#include "platform/AppIcon.h"
#include "platform/FormsRuntime.h"
#include "platform/ReportCommand.h"
#include "platform/TranslatedWording.h"
#include "platform/Translation.h"
#include "platform/os/SteadyClock.h"
#include "screens/FormNames.h"
#include "screens/Screens.h"
#include "screens/SystemServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The files the command line asks for, written with no window (so with no display either).
int writeFiles(int argc, char* argv[], const ReportCommand& command, ProgressRecord* record)
{
    QCoreApplication application(argc, argv);
    const Translation translation(QLocale().uiLanguages());
    QTextStream errors(stderr);
    if (!record) {
        errors << QCoreApplication::translate("ReportCommand", "Numbrio has no record of any player here.") << Qt::endl;
        return 2;
    }
    return runReportCommand(command, *record, TranslatedWording(), errors);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Numbrio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMBRIO_VERSION));
    ProgressRecord* record = nullptr;

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    addReportOptions(parser);
    const bool parsed = parser.parse(argumentsOf(argc, argv));
    if (const std::optional<ReportCommand> command = parsed ? reportCommand(parser) : std::nullopt)
        return writeFiles(argc, argv, *command, record);

    QApplication application(argc, argv);
    parser.process(application); // --help, --version and unknown options
    // The runtime decides when the program ends: a hidden window is not a closed one.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(appIcon());
    const Translation translation(QLocale().uiLanguages());

    SteadyClock clock;
    SystemServices system(clock);
    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, system.screens());
    forms.show(firstScreen(system.screens()));
    return forms.ended() ? 0 : application.exec();
}
