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
