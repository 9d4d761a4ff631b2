// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class FormsRuntime;
struct ScreenServices;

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
// The record has opened at start over the choice screen: on to the start screen, when that is
// another window.
void showStartScreen(FormsRuntime& forms, ScreenServices& services);
