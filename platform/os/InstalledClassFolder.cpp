// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/InstalledClassFolder.h"

#include "platform/os/Registry.h"
#include "platform/os/SystemInfo.h"

#include <algorithm>
#include <cctype>

std::string installedClassFolder(Registry& registry)
{
    std::string folder;
    GetKeyValue(registry, Registry::LocalMachine, installedClassFolderKey, installedClassFolderValue, folder);
    // A property typed with a blank around it, or left blank, names no folder.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    folder.erase(folder.begin(), std::find_if_not(folder.begin(), folder.end(), blank));
    folder.erase(std::find_if_not(folder.rbegin(), folder.rend(), blank).base(), folder.end());
    return folder;
}
