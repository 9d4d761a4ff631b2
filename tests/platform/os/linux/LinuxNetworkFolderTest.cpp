// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"

#include "platform/os/NetworkFolder.h"
#include "platform/os/linux/FileSystemKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks how file systems are sorted into network and local ones, first by type number and then by
// folder path. The type numbers need no mounts, so shares can be covered on a machine that has
// none. The path test asks about a real temporary folder, which therefore has to lie on a local
// file system.
TEST(LinuxNetworkFolder, sharesAndRemoteMountsAreNetwork_localDisksAndMemoryAreNot)
{
    const struct
    {
        const char* name;
        unsigned long type;
        bool network;
    } kinds[] = {
        {"NFS", 0x6969, true},        {"CIFS", 0xFF534D42, true},
        {"SMB2", 0xFE534D42, true},   {"sshfs (FUSE)", 0x65735546, true},
        {"ext4", 0xEF53, false},      {"Btrfs", 0x9123683E, false},
        {"XFS", 0x58465342, false},   {"FAT (a USB stick)", 0x4D44, false},
        {"tmpfs", 0x01021994, false}, {"overlay", 0x794C7630, false},
    };
    for (const auto& kind : kinds)
        EXPECT_EQ(isNetworkFileSystem(kind.type), kind.network) << kind.name;
}

TEST(LinuxNetworkFolder, aFolderNotMadeYetIsAskedAboutThroughTheFolderAboveIt)
{
    const TempDir temp;
    EXPECT_FALSE(isNetworkFolder(temp.path().string()));
    // None of these three levels exists, so the answer has to come from the temporary folder
    // itself.
    EXPECT_FALSE(isNetworkFolder((temp.path() / "not" / "made" / "yet").string()));
}

} // namespace
