// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/FileTest.h"

#include "platform/os/win/SystemCodePage.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

// The path is read as the program starter reads it. Handing the narrow text to std::filesystem
// instead would let the library pick its own conversion (MinGW's does not use the system code
// page), and a path with, say, a euro sign would name one file here and another when started.
std::string fileTest(const std::string& path)
{
    const std::optional<std::wstring> wide = fromSystemCodePage(path);
    if (!wide)
        return {};
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(std::filesystem::path(*wide), error) ? path : std::string();
    } catch (const std::exception&) {
        // Out of memory while building the path: to the caller no different from a missing file.
        return {};
    }
}
