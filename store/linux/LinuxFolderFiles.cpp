// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassFolder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace classfolder {

bool placeOnce(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw std::filesystem::filesystem_error("place", from, to, std::error_code(errno, std::generic_category()));
    // A file system that cannot refuse in the rename (a network share): a second name that cannot
    // be made twice, then the first one dropped.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // No second names either (a FAT stick): the narrow gap between the look and the rename stays.
    if (std::filesystem::exists(to))
        return false;
    std::filesystem::rename(from, to);
    return true;
}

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
