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
