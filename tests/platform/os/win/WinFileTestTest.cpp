// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"
#include "WinTestSupport.h"

#include "platform/os/FileTest.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Paths come in the system code page, from the registry's ANSI calls. The euro sign is where the
// Windows code pages differ from Latin-1, which a library converting the path may assume.
TEST(WinFileTest, readsPathsInTheSystemCodePage)
{
    const TempDir temp;
    const std::optional<std::string> file = inSystemCodePage(temp.path().wstring() + L"\\outil \u20ac.exe");
    const std::optional<std::string> folder = inSystemCodePage(temp.path().wstring() + L"\\Outils \u20ac");
    if (!file || !folder)
        GTEST_SKIP() << "the system code page cannot spell the euro sign";
    ASSERT_TRUE(CopyFileA(markerProgram().c_str(), file->c_str(), TRUE));
    ASSERT_TRUE(makeFolders(*folder));

    EXPECT_EQ(fileTest(*file), *file);
    EXPECT_EQ(fileTest(*folder), "");
}

} // namespace
