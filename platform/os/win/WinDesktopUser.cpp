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

// GetUserNameExW lives in secur32.dll, which starts the system's security providers as it loads.
// Linked, it would load with the program and delay every start; the name is asked only as the
// record opens, after the first window, so the library is loaded then.
using GetUserNameExFunction = BOOLEAN(WINAPI*)(EXTENDED_NAME_FORMAT, LPWSTR, PULONG);

std::string displayName()
{
    const HMODULE security = ::LoadLibraryW(L"secur32.dll");
    if (!security)
        return {};
    // Through a function type without parameters, the one cast from a system address that the
    // compiler accepts.
    const auto getUserNameEx = reinterpret_cast<GetUserNameExFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(security, "GetUserNameExW")));
    std::string found;
    ULONG size = 0;
    if (getUserNameEx) {
        getUserNameEx(NameDisplay, nullptr, &size);
        std::vector<wchar_t> name(size + 1);
        if (size > 0 && getUserNameEx(NameDisplay, name.data(), &size))
            found = utf8(name.data());
    }
    ::FreeLibrary(security);
    return found;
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
