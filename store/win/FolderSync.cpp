// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassFolder.h"

namespace classfolder {

// NTFS and the network redirector log a rename with the folder's metadata themselves; a folder
// cannot be flushed on its own there.
void syncFolder(const std::filesystem::path&)
{}

} // namespace classfolder
