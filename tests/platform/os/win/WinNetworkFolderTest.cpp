// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"

#include "platform/os/NetworkFolder.h"
#include "platform/os/win/NetworkPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(WinNetworkFolder, sharesByNetworkNameAreNetwork_localAndLongLocalPathsAreNot)
{
    const struct
    {
        const wchar_t* path;
        bool share;
    } paths[] = {
        {L"\\\\school\\pupils\\Numbrio", true}, {L"//school/pupils", true},
        {L"\\\\?\\UNC\\school\\pupils", true},  {L"\\\\?\\C:\\Users\\Mia", false},
        {L"C:\\Users\\Mia\\AppData", false},    {L"\\Users\\Mia", false},
    };
    for (const auto& path : paths)
        EXPECT_EQ(isSharePath(path.path), path.share) << testing::PrintToString(std::wstring(path.path));
}

TEST(WinNetworkFolder, aLocalFolderNotMadeYetIsLocal)
{
    const TempDir temp;
    // Neither "not" nor "made" exists under the temporary folder. The path's UTF-8 bytes are
    // copied one by one, since std::string cannot be built directly from a std::u8string.
    const std::u8string folder = (temp.path() / "not" / "made").u8string();
    EXPECT_FALSE(isNetworkFolder(std::string(folder.begin(), folder.end())));
}

} // namespace
