// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/FileTest.h"

#include <exception>
#include <filesystem>
#include <system_error>

std::string fileTest(const std::string& path)
{
    // The system would stop reading at a zero byte and test a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return {};
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error) ? path : std::string();
    } catch (const std::exception&) {
        // Out of memory while building the path: to the caller no different from a missing file.
        return {};
    }
}
