// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/linux/PathSearch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Empty and relative entries stand for the current folder, which says nothing about what is
// installed and would not give a full path; they are skipped.
std::vector<std::filesystem::path> searchFolders()
{
    std::vector<std::filesystem::path> folders;
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return folders;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty() && entry.front() == '/')
            folders.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

bool isExecutableFile(const std::filesystem::path& candidate)
{
    std::error_code error;
    return std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0;
}

} // namespace

std::string findOnPath(std::initializer_list<std::string_view> names)
{
    const std::vector<std::filesystem::path> folders = searchFolders();
    for (const std::string_view name : names) {
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path candidate = folder / name;
            if (isExecutableFile(candidate))
                return candidate.string();
        }
    }
    return {};
}
