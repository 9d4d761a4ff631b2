// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Registry;

// Where the Windows installer keeps the class folder given to it (msiexec CLASSFOLDER=...): one
// value for the whole machine, read whichever way the program is started and by every user of it.
inline constexpr const char* installedClassFolderKey = "SOFTWARE\\Numbrio";
inline constexpr const char* installedClassFolderValue = "ClassFolder";

// The class folder the installer set for this computer; empty when it set none (and on Linux,
// whose stand-in registry holds no such key).
std::string installedClassFolder(Registry& registry);
