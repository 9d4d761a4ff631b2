// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

#include "platform/os/win/WideText.h"

#define SECURITY_WIN32
#include <windows.h>

#include <knownfolders.h>
#include <lmcons.h>
#include <security.h>
#include <shlobj.h>

#include <vector>

namespace {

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
    // Asked of the system, not of %APPDATA%: with the variable unset the record would land in
    // whatever folder the program was started from.
    wchar_t* roaming = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)))
        folder = utf8(roaming);
    ::CoTaskMemFree(roaming);
    return folder.empty() ? std::string() : folder + "\\Numbrio";
}
