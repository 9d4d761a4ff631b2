// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/FormNames.h"
#include "screens/FrmStartDivide.h"
#include "screens/frmAbout.h"
#include "screens/frmCheck.h"
#include "screens/frmChoose.h"
#include "screens/frmClass.h"
#include "screens/frmMain.h"
#include "screens/frmProgress.h"
#include "screens/frmReview.h"
#include "screens/frmSplash.h"
#include "screens/frmStartMultiply.h"
#include "screens/frmTimeEnd.h"
#include "screens/frmWhoIsPlaying.h"

#include "core/drill/Module1.h"
#include "core/record/ProgressRecord.h"
#include "core/review/Review.h"
#include "platform/FormsRuntime.h"
#include "platform/Prompts.h"
#include "screens/RecordNotice.h"
#include "screens/ScreenServices.h"

namespace {

// Ties the screens to the forms runtime and works out which window comes next from the record, the
// chosen player and the drill's state. At start, showStartScreen asks startScreen, which goes
// through firstScreen and, when nobody has to be picked, afterPlayerChosen. Players are read
// through readPlayers, which turns a failed read into a notice and an empty result, so the choice
// of window falls back instead of throwing.
template <typename Screen> void registerScreen(FormsRuntime& forms, const QString& name, ScreenServices& services)
{
    // The factory keeps a reference to `services`, not a copy: they must outlive the runtime's use
    // of it, and a record set later is seen by screens made later.
    forms.registerForm(name, [&services](FormsRuntime& runtime) { return new Screen(runtime, services); });
}

// Whether the record has more than one player; false when there is none, or its players cannot
// be read (then nobody can be chosen from them).
bool severalPlayers(const ScreenServices& services)
{
    const std::optional<std::vector<Player>> players = readPlayers(services);
    // Two players give true; one, none or an unreadable list give false.
    return players && players->size() > 1;
}

} // namespace

std::optional<std::vector<Player>> readPlayers(const ScreenServices& services, QWidget* over)
{
    if (!services.record)
        return std::nullopt;
    // Only a failed read is turned into an empty result here; other exceptions pass on to the
    // caller.
    try {
        return services.record->players();
    } catch (const RecordReadError&) {
        tellUnreadable(services, over);
        return std::nullopt;
    }
}

Prompts& promptsOf(ScreenServices& services)
{
    // Made once, at the first call, and kept until the program ends, so the reference returned
    // stays valid.
    static QtPrompts toolkit;
    return services.prompts ? *services.prompts : toolkit;
}

void tellUnreadable(const ScreenServices& services, QWidget* over)
{
    // Needs both: the notice to speak, and the record to name the file. Otherwise it does nothing.
    if (services.recordNotice && services.record)
        services.recordNotice->tellUnreadable(over, services.record->health().file);
}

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
    registerScreen<frmClass>(forms, FormNames::frmClass, services);
    registerScreen<frmCheck>(forms, FormNames::frmCheck, services);
}

const QString& firstScreen(const ScreenServices& services)
{
    return severalPlayers(services) ? FormNames::frmWhoIsPlaying : FormNames::frmChoose;
}

const QString& startScreen(ScreenServices& services)
{
    const QString& first = firstScreen(services);
    // afterPlayerChosen uses up the player's one offer of a review, so it is not called while the
    // player is still to be picked.
    return first == FormNames::frmChoose ? afterPlayerChosen(services) : first;
}

const QString& afterPlayerChosen(ScreenServices& services)
{
    AppState& state = services.state;
    const PlayerId player = state.CurrentPlayer.id;
    // insert().second is false when the player is already in the set, so a second call for the
    // same player goes straight to the choice of table. The record is tested first: without one
    // the player is not marked, and the offer is still there once the record opens.
    if (!services.record || !state.ReviewOfferedTo.insert(player).second)
        return FormNames::frmChoose;
    // Emptied before the reading, so a failed read or a review already done leaves no facts of an
    // earlier player, and the last line then picks the choice of table.
    state.TodaysReview = {};
    try {
        // One reading of the clock serves both questions, so they agree on the day even when
        // midnight passes between them.
        const std::int64_t now = services.wallClock.nowUtcMs();
        // A review finished today is done for today, whatever has fallen due since.
        if (!reviewDoneToday(services.record->drills(player), services.timeZone, now))
            state.TodaysReview =
                reviewRound(reviewsToday(*services.record, state.CurrentPlayer, services.timeZone, now));
    } catch (const RecordReadError&) {
        // No greeting that counts facts it could not read: the child chooses a table.
        tellUnreadable(services, nullptr);
    }
    return state.TodaysReview.facts.empty() ? FormNames::frmChoose : FormNames::frmReview;
}

void choosePlayerOnOpening(ScreenServices& services)
{
    // With no players, several, or an unreadable list, CurrentPlayer stays as it was.
    if (const std::optional<std::vector<Player>> players = readPlayers(services); players && players->size() == 1)
        services.state.CurrentPlayer = players->front();
}

const QString& drillScreen(const ScreenServices& services)
{
    const bool nobodyChosen = services.record && services.state.CurrentPlayer.id == 0;
    // The record is read only when nobody is chosen; with a player set, a drill starts without
    // this query.
    if (nobodyChosen && severalPlayers(services))
        return FormNames::frmWhoIsPlaying;
    return services.state.OrderMode == Tokens::TablesCheck ? FormNames::frmCheck : FormNames::frmMain;
}

DrillRecorder& recorderFor(const ScreenServices& services)
{
    const bool nobodyChosen = services.record && services.state.CurrentPlayer.id == 0;
    return nobodyChosen ? noRecorder() : services.recorder;
}

void showStartScreen(FormsRuntime& forms, ScreenServices& services)
{
    const QString& next = startScreen(services);
    // The choice screen is already open, so showing and then unloading it would close the very
    // window wanted.
    if (next == FormNames::frmChoose)
        return;
    forms.show(next);
    forms.unload(FormNames::frmChoose);
}
