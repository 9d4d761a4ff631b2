#pragma once

class FormsRuntime;
struct ScreenServices;

// Makes every screen known to the runtime by its name.
void registerScreens(FormsRuntime& forms, ScreenServices& services);
