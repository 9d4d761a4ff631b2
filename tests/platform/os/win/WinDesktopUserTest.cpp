// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

#define SECURITY_WIN32
#include <windows.h>

#include <lmcons.h>
#include <security.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const std::vector<wchar_t>& text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The names as the system gives them, asked here through the libraries linked as usual.
std::string systemDisplayName()
{
    ULONG size = 0;
    ::GetUserNameExW(NameDisplay, nullptr, &size);
    std::vector<wchar_t> name(size + 1);
    return size > 0 && ::GetUserNameExW(NameDisplay, name.data(), &size) ? utf8(name) : std::string();
}

std::string systemLoginName()
{
    std::vector<wchar_t> name(UNLEN + 1);
    DWORD size = UNLEN + 1;
    return ::GetUserNameW(name.data(), &size) ? utf8(name) : std::string();
}

} // namespace

// The program loads the security library only when it asks for the name; the name must be the
// one the system gives.
TEST(WinDesktopUser, isTheSystemsDisplayNameFirstWord_elseTheLogin)
{
    const std::string expected = firstNameOr(systemDisplayName(), systemLoginName());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(desktopUserName(), expected);
}

// With %APPDATA% unset (a service, a stripped environment), the record must still go to the
// user's roaming folder, never to the folder the program was started from.
TEST(WinDesktopUser, dataFolderIsTheRoamingFolderEvenWithoutAppData)
{
    const wchar_t* set = ::_wgetenv(L"APPDATA");
    const std::wstring appData = set ? set : L"";
    const std::string withIt = defaultDataFolder();
    ::_wputenv(L"APPDATA=");
    const std::string without = defaultDataFolder();
    ::_wputenv((L"APPDATA=" + appData).c_str());

    EXPECT_EQ(without, withIt);
    ASSERT_GT(without.size(), 3u);
    EXPECT_EQ(without.substr(1, 2), ":\\") << without << ": an absolute path";
    EXPECT_TRUE(without.ends_with("\\Numbrio")) << without;
}
