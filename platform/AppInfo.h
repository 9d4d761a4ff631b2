// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's name and version, as every window and message shows them.
namespace AppInfo {
QString title();
int versionMajor();
int versionMinor();
int versionRevision();
// "Version 3.0.0"
QString versionText();
} // namespace AppInfo
