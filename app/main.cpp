// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the layers together: the command line, the user's language, the shared state, the
// operating system's services, the screens, the forms runtime that starts at the choice screen,
// and, once the first window is on screen, the record of answers.

#include "platform/AppIcon.h"
#include "platform/CommandLine.h"
#include "platform/FirstPaint.h"
#include "platform/Form.h"
#include "platform/FormsRuntime.h"
#include "platform/Translation.h"
#include "platform/os/DesktopUser.h"
#include "platform/os/SteadyClock.h"
#include "screens/FormNames.h"
#include "screens/Screens.h"
#include "screens/SystemServices.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Numbrio"));
    application.setApplicationVersion(QStringLiteral(NUMBRIO_VERSION));
    // The runtime decides when the program ends: a hidden window is not a closed one.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(appIcon());
    const Translation translation(QLocale().uiLanguages());
    const std::optional<QString> folder =
        CommandLine::dataFolder(application, QString::fromStdString(defaultDataFolder()));
    if (!folder)
        return 2;

    SteadyClock clock;
    SystemServices system(clock);
    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, system.screens());
    QWidget* first = forms.show(FormNames::frmChoose);
    afterFirstPaint(first, [&system, &forms, folder = folder->toStdString()] {
        system.openRecord(folder, forms.loaded(FormNames::frmChoose));
    });
    return forms.ended() ? 0 : application.exec();
}
