// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

#define SECURITY_WIN32
#include <windows.h>

#include <lmcons.h>
#include <security.h>

#include <cstdlib>
#include <vector>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating zero
    return bytes;
}

std::string displayName()
{
    ULONG size = 0;
    ::GetUserNameExW(NameDisplay, nullptr, &size);
    if (size == 0)
        return {};
    std::vector<wchar_t> name(size + 1);
    return ::GetUserNameExW(NameDisplay, name.data(), &size) ? utf8(name.data()) : std::string();
}

std::string loginName()
{
    wchar_t name[UNLEN + 1] = {};
    DWORD size = UNLEN + 1;
    return ::GetUserNameW(name, &size) ? utf8(name) : std::string();
}

} // namespace

std::string desktopUserName()
{
    return firstNameOr(displayName(), loginName());
}

std::string defaultDataFolder()
{
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    const std::string folder = appData ? utf8(appData) : std::string();
    return folder.empty() ? std::string() : folder + "\\Numbrio";
}
