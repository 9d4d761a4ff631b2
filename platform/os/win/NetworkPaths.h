// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether `path` names a folder on a share by its network name: \\server\share\... or
// \\?\UNC\server\share\... (a long local path \\?\C:\... is not one).
bool isSharePath(const std::wstring& path);
