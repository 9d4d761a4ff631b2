// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

#include <gtest/gtest.h>

// Runs tables of cases through firstNameOr and linuxDataFolder. Both take the account's or
// environment's values as arguments, so a row states its whole input and the expected result.
struct NameCase
{
    const char* fullName;
    const char* login;
    const char* name;
};

class FirstName : public testing::TestWithParam<NameCase>
{
};

TEST_P(FirstName, isTheFullNamesFirstWord_elseTheLogin)
{
    EXPECT_EQ(firstNameOr(GetParam().fullName, GetParam().login), GetParam().name);
}

// Leading blanks are skipped and a tab parts words as a space does, so "  Zoë\tKowalska" gives
// "Zoë". Commas alone hold no word, so ",,," falls back to the login; with no login either, the
// result is empty.
INSTANTIATE_TEST_SUITE_P(Cases, FirstName,
                         testing::Values(NameCase{"Mia Rose", "mrose", "Mia"},
                                         NameCase{"Mia Rose,Room 4,555-1234,", "mrose", "Mia"},
                                         NameCase{"  Zoë\tKowalska", "zk", "Zoë"}, NameCase{"Mia", "mrose", "Mia"},
                                         NameCase{"", "mrose", "mrose"}, NameCase{",,,", "mrose", "mrose"},
                                         NameCase{"   ", "mrose", "mrose"}, NameCase{"", "", ""}));

struct FolderCase
{
    const char* xdgDataHome;
    const char* home;
    const char* folder;
};

class LinuxDataFolder : public testing::TestWithParam<FolderCase>
{
};

TEST_P(LinuxDataFolder, followsXdgDataHome_elseTheHomeFoldersLocalShare)
{
    EXPECT_EQ(linuxDataFolder(GetParam().xdgDataHome, GetParam().home), GetParam().folder);
}

// The program's folder is appended to whichever base is chosen. With neither base the result is
// empty, not "/.local/share/numbrio" at the root of the disk.
INSTANTIATE_TEST_SUITE_P(Cases, LinuxDataFolder,
                         testing::Values(FolderCase{"/data/mia", "/home/mia", "/data/mia/numbrio"},
                                         FolderCase{"", "/home/mia", "/home/mia/.local/share/numbrio"},
                                         // The XDG rule: a relative path is to be ignored.
                                         FolderCase{"data", "/home/mia", "/home/mia/.local/share/numbrio"},
                                         FolderCase{"", "", ""}));
