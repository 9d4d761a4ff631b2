// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// Points $PATH at folders of the test's own making, in which it installs stand-in programs,
// and puts $PATH back when the test ends.
class ToolsOnPath : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* path = std::getenv("PATH"))
            m_savedPath = path;
    }

    void TearDown() override
    {
        if (m_savedPath)
            ::setenv("PATH", m_savedPath->c_str(), 1);
        else
            ::unsetenv("PATH");
    }

    void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }

    // A folder made on first use; the same name gives the same folder.
    std::string folder(const std::string& name)
    {
        const std::filesystem::path folder = m_temp.path() / name;
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    std::string install(const std::string& folderName, const std::string& program, bool executable = true)
    {
        const std::string path = folder(folderName) + "/" + program;
        std::ofstream(path) << "#!/bin/sh\n";
        using std::filesystem::perms;
        std::filesystem::permissions(path, executable ? perms::owner_all : perms::owner_read | perms::owner_write);
        return path;
    }

private:
    TempDir m_temp;
    std::optional<std::string> m_savedPath;
};
