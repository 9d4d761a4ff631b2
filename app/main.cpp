// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the layers together: the user's language, the shared state, the operating system's
// services, the screens, and the forms runtime that starts at the choice screen.

#include "platform/AppIcon.h"
#include "platform/FormsRuntime.h"
#include "platform/Translation.h"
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

    SteadyClock clock;
    SystemServices system(clock);
    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, system.screens());
    forms.show(FormNames::frmChoose);
    return forms.ended() ? 0 : application.exec();
}
