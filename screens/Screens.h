// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FormsRuntime;
struct ScreenServices;

// Makes every screen known to the runtime by its name.
void registerScreens(FormsRuntime& forms, ScreenServices& services);
