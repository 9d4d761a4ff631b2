// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/CoreFakes.h"

#include "store/Database.h"
#include "store/ProgressStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <vector>

inline void PrintTo(const RecordHealth& health, std::ostream* out)
{
    *out << "{recording " << health.recording << ", fault " << static_cast<int>(health.fault) << ", kept aside '"
         << health.keptAside << "', file '" << health.file << "'}";
}

// A folder of its own for each test, removed afterwards, and a record in it.
class StoreTest : public testing::Test
{
protected:
    StoreTest()
    {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("numbrio-store-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~StoreTest() override { std::filesystem::remove_all(folder); }

    std::string file() const { return (folder / "progress.sqlite").string(); }

    // Files beside the record whose names begin with `prefix`.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& prefix) const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    // Every file in the folder by name, with its bytes.
    std::map<std::string, std::string> folderContents() const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            contents[entry.path().filename().string()] = bytesOf(entry.path());
        return contents;
    }

    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff at = 0)
    {
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!out)
            out.open(path, std::ios::binary | std::ios::out);
        out.seekp(at);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // What SQLite itself says of the file, from a connection of its own.
    static std::string integrity(const std::string& path)
    {
        Database db(path, Database::Mode::ReadWrite);
        Statement check(db, "PRAGMA integrity_check");
        return check.step() ? check.text(0) : std::string();
    }
    static std::int64_t count(const std::string& path, const std::string& table)
    {
        Database db(path, Database::Mode::ReadWrite);
        Statement select(db, "SELECT count(*) FROM " + table);
        return select.step() ? select.integer(0) : -1;
    }

    // A drill of `answers` questions of the seven times table, each a second long, written.
    static void recordDrill(ProgressStore& store, PlayerId player, int answers, std::int64_t startMs = 1'000'000)
    {
        store.drillBegan({player, startMs, "multiply", 12, true, DrillKind::Tables});
        for (int n = 1; n <= answers; ++n)
            store.answered(factOf(n), {n % 3, std::chrono::milliseconds(1000 + n), startMs + n * 1000});
        store.drillEnded(true, std::chrono::milliseconds(answers * 1000), answers);
        store.health(); // waits for the store's own thread to have written it all
    }
    static Fact factOf(int n) { return {7, "X", (n - 1) % 12 + 1, 7 * ((n - 1) % 12 + 1)}; }

    std::filesystem::path folder;
    FakeWallClock wallClock;
};
