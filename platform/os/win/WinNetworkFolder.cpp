// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/NetworkFolder.h"

#include "platform/os/win/NetworkPaths.h"

#include <windows.h>

#include <filesystem>

bool isSharePath(const std::wstring& path)
{
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (path.size() < 2 || !separator(path[0]) || !separator(path[1]))
        return false;
    // \\?\C:\... is a long local path; \\?\UNC\server\share and \\server\share are shares.
    const std::wstring longPrefix = L"\\\\?\\";
    if (path.starts_with(longPrefix))
        return path.substr(longPrefix.size(), 4) == L"UNC\\";
    return true;
}

bool isNetworkFolder(const std::string& path)
{
    const std::filesystem::path folder(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const std::wstring absolute = std::filesystem::absolute(folder, error).wstring();
    if (isSharePath(absolute))
        return true;
    // A drive letter given to a share ("Z:") is a remote drive.
    const std::wstring root = std::filesystem::path(absolute).root_path().wstring();
    return !root.empty() && GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}
