// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassFolder.h"

#include <system_error>
#include <windows.h>

namespace classfolder {

// Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken; write-through returns
// once the move is on the disk.
bool placeOnce(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw std::filesystem::filesystem_error("place", from, to,
                                            std::error_code(static_cast<int>(error), std::system_category()));
}

// The move above was written through; a folder cannot be flushed on its own here.
void syncFolder(const std::filesystem::path&)
{}

} // namespace classfolder
