// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace classfolder {

// POSIX keeps a rename on the disk only once the folder itself is synced.
void syncFolder(const std::filesystem::path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return; // a folder that cannot be opened so (some network shares) is synced by its server
    ::fsync(handle);
    ::close(handle);
}

} // namespace classfolder
