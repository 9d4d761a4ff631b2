// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDir.h"

#include "platform/os/FileTest.h"

#include <gtest/gtest.h>

namespace {

// Checks that fileTest gives back the path of an existing file unchanged, and an empty string for
// a folder or a path that names no file.
TEST(FileTest, namesOnlyFilesThatExist)
{
    const TempDir temp;
    const std::string file = temp.write("tool.exe", "MZ");
    const struct
    {
        const char* what;
        // A std::string, since the last probe holds a zero byte: cut short there, it would name
        // the real tool.exe.
        std::string path;
        bool found;
    } probes[] = {
        {"file", file, true},
        {"missing file", (temp.path() / "absent.exe").string(), false},
        {"folder", temp.path().string(), false},
        {"file inside a file", file + "/inner.exe", false},
        {"empty path", "", false},
        {"file name cut short by a zero", file + '\0' + "ignored", false},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(fileTest(probe.path), probe.found ? probe.path : "");
    }
}

} // namespace
