// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the folder at the UTF-8 `path` (or, while it does not exist yet, the nearest folder
// above it that does) lies on a network file system: a share, NFS, sshfs and the like. The
// record's write-ahead log needs memory shared through the local system, which these do not
// give. A folder that cannot be asked about counts as local.
bool isNetworkFolder(const std::string& path);
