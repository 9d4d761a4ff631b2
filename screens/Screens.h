// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"

#include <QString>

#include <optional>
#include <vector>

class FormsRuntime;
class Prompts;
class QWidget;
struct ScreenServices;

// The record's players; nothing when there is no record or they cannot be read, which the adult
// is told (over `over`) once a run.
std::optional<std::vector<Player>> readPlayers(const ScreenServices& services, QWidget* over = nullptr);
// The prompts the services hold; the toolkit's own dialogs when they hold none.
Prompts& promptsOf(ScreenServices& services);
// Tells the adult, once a run, that a read of the record failed.
void tellUnreadable(const ScreenServices& services, QWidget* over);

// Makes every screen known to the runtime by its name.
void registerScreens(FormsRuntime& forms, ScreenServices& services);
// The window the program opens with, and Start Over returns to: who is playing, when the record
// has several players; else the choice of table.
const QString& firstScreen(const ScreenServices& services);
// The window once the record is open at start: who is playing, when the record has several
// players; else as afterPlayerChosen.
const QString& startScreen(ScreenServices& services);
// The window once the player is known: the first time in a run, today's review when facts are
// due for them; else, and every time after, the choice of table.
const QString& afterPlayerChosen(ScreenServices& services);
// The record has opened: its only player plays. With several, nobody plays until one is chosen,
// so no drill is recorded under a player nobody chose.
void choosePlayerOnOpening(ScreenServices& services);
// The window a drill starts in: the drill screen (the check's own for the times tables check),
// or "Who is playing?" first when the record has
// opened with several players after the child went past the choice screen and nobody was chosen.
// (A drill nobody was chosen for is kept out of the record: see frmMain.)
const QString& drillScreen(const ScreenServices& services);
// Where a drill's answers go: the recorder, unless a record is open and nobody was chosen (its
// players could not be read); then nowhere, rather than under a player nobody chose.
DrillRecorder& recorderFor(const ScreenServices& services);
// The record has opened at start over the choice screen: on to the start screen, when that is
// another window.
void showStartScreen(FormsRuntime& forms, ScreenServices& services);
