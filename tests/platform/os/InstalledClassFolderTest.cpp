// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/InstalledClassFolder.h"

#include "OsFakes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks that installedClassFolder reads its folder from the registry, served here by a
// FakeRegistry that holds at most one value. Each row gives the stored value and the folder
// expected from it, and the test also checks that keys are opened for reading only and closed
// again.
struct Installed
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* what;
    std::optional<StoredValue> value;
    std::string folder;
};

class InstalledClassFolder : public testing::TestWithParam<Installed>
{
};

} // namespace

TEST_P(InstalledClassFolder, isReadFromTheMachinesKey)
{
    FakeRegistry registry;
    // Without a value the key is not created either, so opening it already fails with NotFound.
    if (GetParam().value)
        registry.keys[installedClassFolderKey][installedClassFolderValue] = *GetParam().value;
    EXPECT_EQ(installedClassFolder(registry), GetParam().folder);
    EXPECT_EQ(registry.closes.size(), registry.handedOut.size()) << "every key opened is closed";
    for (const FakeRegistry::Open& open : registry.opens)
        EXPECT_EQ(open.access, Registry::ReadAccess) << "a standard user may read it";
}

// Blanks and tabs around the path are trimmed, and a value of blanks alone counts as no folder.
INSTANTIATE_TEST_SUITE_P(Values, InstalledClassFolder,
                         testing::Values(Installed{"none", std::nullopt, ""},
                                         Installed{"share", textValue("\\\\school\\classes\\3B"),
                                                   "\\\\school\\classes\\3B"},
                                         Installed{"unterminated", unterminatedText("D:\\Class 3B"), "D:\\Class 3B"},
                                         Installed{"blanks", textValue("  \\\\school\\3B \t"), "\\\\school\\3B"},
                                         Installed{"blank", textValue("   "), ""}),
                         [](const testing::TestParamInfo<Installed>& info) { return std::string(info.param.what); });
