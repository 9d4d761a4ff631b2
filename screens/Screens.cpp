// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/FormNames.h"
#include "screens/FrmStartDivide.h"
#include "screens/frmAbout.h"
#include "screens/frmChoose.h"
#include "screens/frmMain.h"
#include "screens/frmProgress.h"
#include "screens/frmReview.h"
#include "screens/frmSplash.h"
#include "screens/frmStartMultiply.h"
#include "screens/frmTimeEnd.h"
#include "screens/frmWhoIsPlaying.h"

#include "core/Module1.h"
#include "core/ProgressRecord.h"
#include "core/Review.h"
#include "platform/FormsRuntime.h"
#include "screens/ScreenServices.h"

namespace {

template <typename Screen> void registerScreen(FormsRuntime& forms, const QString& name, ScreenServices& services)
{
    forms.registerForm(name, [&services](FormsRuntime& runtime) { return new Screen(runtime, services); });
}

} // namespace

void registerScreens(FormsRuntime& forms, ScreenServices& services)
{
    registerScreen<frmChoose>(forms, FormNames::frmChoose, services);
    registerScreen<frmStartMultiply>(forms, FormNames::frmStartMultiply, services);
    registerScreen<FrmStartDivide>(forms, FormNames::FrmStartDivide, services);
    registerScreen<frmMain>(forms, FormNames::frmMain, services);
    registerScreen<frmTimeEnd>(forms, FormNames::frmTimeEnd, services);
    registerScreen<frmSplash>(forms, FormNames::frmSplash, services);
    registerScreen<frmAbout>(forms, FormNames::frmAbout, services);
    registerScreen<frmProgress>(forms, FormNames::frmProgress, services);
    registerScreen<frmWhoIsPlaying>(forms, FormNames::frmWhoIsPlaying, services);
    registerScreen<frmReview>(forms, FormNames::frmReview, services);
}

const QString& firstScreen(const ScreenServices& services)
{
    const bool several = services.record && services.record->players().size() > 1;
    return several ? FormNames::frmWhoIsPlaying : FormNames::frmChoose;
}

const QString& startScreen(ScreenServices& services)
{
    const QString& first = firstScreen(services);
    return first == FormNames::frmChoose ? afterPlayerChosen(services) : first;
}

const QString& afterPlayerChosen(ScreenServices& services)
{
    AppState& state = services.state;
    if (state.ReviewOffered || !services.record)
        return FormNames::frmChoose;
    state.ReviewOffered = true;
    state.ReviewsToday =
        reviewsToday(*services.record, state.CurrentPlayer, services.timeZone, services.wallClock.nowUtcMs());
    return dueCount(state.ReviewsToday) > 0 ? FormNames::frmReview : FormNames::frmChoose;
}

void showStartScreen(FormsRuntime& forms, ScreenServices& services)
{
    const QString& next = startScreen(services);
    if (next == FormNames::frmChoose)
        return;
    forms.show(next);
    forms.unload(FormNames::frmChoose);
}
