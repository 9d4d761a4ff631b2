// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/NetworkFolder.h"

#include "platform/os/linux/FileSystemKinds.h"

#include <sys/vfs.h>

#include <array>
#include <filesystem>

bool isNetworkFileSystem(unsigned long type)
{
    // statfs(2)'s magic numbers of the file systems that reach another computer. FUSE is among
    // them because sshfs and most other network mounts come through it; a local disk mounted
    // through FUSE then only loses the log's speed, never an answer.
    constexpr std::array<unsigned long, 11> network{
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x65735546, // FUSE
        0x73757245, // Coda
        0x564C,     // NCP (NetWare)
        0x5346414F, // AFS
        0x6B414653, // kAFS
        0x01021997, // 9P
        0x00C36400, // Ceph
    };
    for (const unsigned long known : network) {
        if (type == known)
            return true;
    }
    return false;
}

bool isNetworkFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(path, error);
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    struct statfs system
    {
    };
    return ::statfs(folder.c_str(), &system) == 0 && isNetworkFileSystem(static_cast<unsigned long>(system.f_type));
}
