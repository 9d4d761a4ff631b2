// Wires the layers together: the shared state, the operating system's services, the screens,
// and the forms runtime that starts at the choice screen.

#include "core/Module1.h"
#include "platform/AppIcon.h"
#include "platform/FormsRuntime.h"
#include "platform/LocaleNumberConverter.h"
#include "platform/QtMessageBoxes.h"
#include "platform/os/Calculator.h"
#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"
#include "platform/os/SeededRandomSource.h"
#include "platform/os/SteadyClock.h"
#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Numbrio"));
    application.setApplicationVersion(QStringLiteral(NUMBRIO_VERSION));
    // The runtime decides when the program ends: a hidden window is not a closed one.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(appIcon());

    AppState state;
    SteadyClock clock;
    SeededRandomSource random;
    LocaleNumberConverter numbers;
    QtMessageBoxes messages;
    const std::unique_ptr<ProgramStarter> starter = makeSystemProgramStarter();
    const std::unique_ptr<Registry> registry = makeSystemRegistry();
    ScreenServices services{state, clock, random, numbers, messages, *starter, *registry, &findCalculator};

    FormsRuntime forms([] { QCoreApplication::exit(0); });
    registerScreens(forms, services);
    forms.show(FormNames::frmChoose);
    return forms.ended() ? 0 : application.exec();
}
