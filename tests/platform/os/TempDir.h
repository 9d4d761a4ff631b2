// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

// A fresh folder of the test's own, removed with everything in it when the test ends.
class TempDir
{
public:
    TempDir()
    {
        std::mt19937_64 engine{std::random_device{}()};
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            m_path = base / ("numbrio-" + std::to_string(engine()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes a file; `name` is taken as it stands, so it may hold characters that are separators
    // on other systems.
    std::string write(const std::string& name, const std::string& contents = {}) const
    {
        const std::string file = (m_path / name).string();
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::filesystem::path m_path;
};
