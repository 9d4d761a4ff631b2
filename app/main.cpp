// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the layers together: the command line, the user's language, the shared state, the
// operating system's services, the screens, the forms runtime that starts at the choice screen,
// and, once the first window is on screen, the record of answers. Asked for a report or a CSV
// on the command line, it writes them from the record with no window at all.

#include "platform/AppIcon.h"
#include "platform/CommandLine.h"
#include "platform/FirstPaint.h"
#include "platform/Form.h"
#include "platform/FormsRuntime.h"
#include "platform/ReportCommand.h"
#include "platform/TranslatedWording.h"
#include "platform/Translation.h"
#include "platform/os/DesktopUser.h"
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

namespace {

// The files the command line asks for, written with no window (so with no display either),
// from the record opened only for reading.
int writeFiles(int argc, char* argv[], const CommandLine::Report& asked)
{
    QCoreApplication application(argc, argv);
    const Translation translation(QLocale().uiLanguages());
    QTextStream errors(stderr);
    const SystemWallClock wallClock;
    StoreOptions reading;
    reading.readOnly = true;
    const ProgressStore record(recordPathIn(asked.folder.toStdString()), {}, wallClock, reading);
    if (record.health().fault != RecordFault::None) {
        errors << QCoreApplication::translate("ReportCommand", "Numbrio has no record of any player here.") << Qt::endl;
        return 2;
    }
    return runReportCommand(asked.command, record, TranslatedWording(), errors);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Numbrio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMBRIO_VERSION));
    const QString defaultFolder = QString::fromStdString(defaultDataFolder());
    if (const std::optional<CommandLine::Report> asked = CommandLine::report(argc, argv, defaultFolder))
        return writeFiles(argc, argv, *asked);
    if (CommandLine::asksForText(argc, argv)) {
        // Printed with no window, so a script on a machine without a display can ask too.
        const QCoreApplication application(argc, argv);
        const Translation translation(QLocale().uiLanguages());
        return CommandLine::dataFolder(application, defaultFolder) ? 0 : 2; // prints and ends the program
    }

    QApplication application(argc, argv);
    // The runtime decides when the program ends: a hidden window is not a closed one.
    application.setQuitOnLastWindowClosed(false);
    const Translation translation(QLocale().uiLanguages());
    const std::optional<QString> folder = CommandLine::dataFolder(application, defaultFolder);
    if (!folder)
        return 2;

    SteadyClock clock;
    SystemServices system(clock);
    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, system.screens());
    QWidget* first = forms.show(FormNames::frmChoose);
    afterFirstPaint(first, [&application, &system, &forms, folder = folder->toStdString()] {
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
