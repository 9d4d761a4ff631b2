// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the layers together: the command line, the user's language, the shared state, the
// operating system's services, the screens, the forms runtime that starts at the choice screen,
// and, once the first window is on screen, the record of answers and its sharing with a class. Asked for a report or a
// CSV on the command line, it writes them from the record with no window at all.

#include "platform/AppIcon.h"
#include "platform/CommandLine.h"
#include "platform/FirstPaint.h"
#include "platform/Form.h"
#include "platform/FormsRuntime.h"
#include "platform/ReportCommand.h"
#include "platform/TranslatedWording.h"
#include "platform/Translation.h"
#include "platform/os/DesktopUser.h"
#include "platform/os/ProgramArguments.h"
#include "platform/os/SteadyClock.h"
#include "platform/os/SystemWallClock.h"
#include "screens/FormNames.h"
#include "screens/Screens.h"
#include "screens/SystemServices.h"
#include "screens/frmChoose.h"
#include "store/ProgressStore.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <string>
#include <vector>

namespace {

QStringList unicode(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', stream);
}

// The files the command line asks for, written from the record opened only for reading.
int writeFiles(const CommandLine::Request& asked)
{
    QTextStream errors(stderr);
    const SystemWallClock wallClock;
    StoreOptions reading;
    reading.readOnly = true;
    const ProgressStore record(recordPathIn(asked.folder.toStdString()), {}, wallClock, reading);
    return runReportCommand(asked.files, record, TranslatedWording(), errors);
}

// Everything the command line asks for but the window: the files, the help, the version and
// every mistake, done with no display, so a script on a machine without one can ask too.
int withoutWindow(int argc, char* argv[], const QStringList& arguments, const QString& defaultFolder)
{
    const QCoreApplication application(argc, argv);
    const Translation translation(QLocale().uiLanguages());
    const CommandLine::Request asked = CommandLine::read(arguments, defaultFolder); // now in the user's language
    switch (asked.asks) {
    case CommandLine::Asks::Files:
        return writeFiles(asked);
    case CommandLine::Asks::Text:
        print(stdout, asked.text);
        return 0;
    case CommandLine::Asks::Window:
    case CommandLine::Asks::Error:
        break;
    }
    print(stderr, asked.text);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Numbrio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMBRIO_VERSION));
    const QString defaultFolder = QString::fromStdString(defaultDataFolder());
    const QStringList arguments = CommandLine::withoutQtOptions(unicode(programArguments(argc, argv)));
    // Read here only to know whether the window is asked for, before anything needs a display;
    // the modes without one read it again once the user's language is loaded.
    const CommandLine::Request asked = CommandLine::read(arguments, defaultFolder);
    if (asked.asks != CommandLine::Asks::Window)
        return withoutWindow(argc, argv, arguments, defaultFolder);

    QApplication application(argc, argv);
    // The runtime decides when the program ends: a hidden window is not a closed one.
    application.setQuitOnLastWindowClosed(false);
    const Translation translation(QLocale().uiLanguages());

    SteadyClock clock;
    SystemServices system(clock);
    system.joinClassAtStart(asked.classFolder.toStdString());
    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, system.screens());
    QWidget* first = forms.show(FormNames::frmChoose);
    afterFirstPaint(first, [&application, &system, &forms, folder = asked.folder.toStdString()] {
        // Drawn from its vector source in six sizes: the first sight of the window need not wait
        // for it, and every window takes it up when it is set.
        application.setWindowIcon(appIcon());
        system.openRecord(folder, forms.loaded(FormNames::frmChoose), [&system, &forms] {
            auto* choose = qobject_cast<frmChoose*>(forms.loaded(FormNames::frmChoose));
            if (!choose)
                return; // the child has moved on
            choose->recordOpened();
            // With several players the child says who is playing before the first drill; facts
            // due for review greet the player before the choice of table.
            showStartScreen(forms, system.screens());
        });
    });
    return forms.ended() ? 0 : application.exec();
}
