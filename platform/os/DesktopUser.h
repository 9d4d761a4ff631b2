// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The name the desktop knows its user by, for the first player of a new record: the first word
// of the account's full name, else the login name (UTF-8; empty if the system gives neither).
std::string desktopUserName();

// The rule itself: the first word of `fullName` (on Linux the first comma-separated field of the
// account's description), else `login`.
std::string firstNameOr(const std::string& fullName, const std::string& login);

// The folder the record lives in unless the command line names another (UTF-8): on Linux
// $XDG_DATA_HOME/numbrio, else ~/.local/share/numbrio; on Windows Numbrio in the roaming application-data folder
// (%APPDATA%), asked of the system; empty when no folder is known.
std::string defaultDataFolder();

// The Linux rule: $XDG_DATA_HOME when it is an absolute path (the XDG rule), else `home`'s
// .local/share; empty when neither is known.
std::string linuxDataFolder(const std::string& xdgDataHome, const std::string& home);
