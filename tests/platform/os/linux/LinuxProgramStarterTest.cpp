// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"

#include "platform/os/ProgramStarter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

namespace {

// The started program is detached: once start() returns no child of ours is left to reap,
// whether the program started or not.
void expectNoChildLeft()
{
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

class ProgramStart : public testing::Test
{
protected:
    // A program that writes the number of arguments it got to a marker beside it, all at once,
    // and then keeps running until the test removes its folder.
    std::string writeProgram(const std::string& name, bool executable = true) const
    {
        const std::string path = m_temp.write(name, R"(#!/bin/sh
here=$(dirname "$0")
echo $# > "$here/ran.part" && mv "$here/ran.part" "$here/ran"
i=0
while [ -d "$here" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
)");
        using std::filesystem::perms;
        std::filesystem::permissions(path, executable ? perms::owner_all : perms::owner_read | perms::owner_write);
        return path;
    }

    // What the program wrote, or nothing if it did not run within a generous wait.
    std::optional<std::string> markerWritten() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(markerPath())) {
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream marker(markerPath());
        return std::string(std::istreambuf_iterator<char>(marker), {});
    }

    std::string markerPath() const { return (m_temp.path() / "ran").string(); }
    const TempDir& temp() const { return m_temp; }

    std::unique_ptr<ProgramStarter> starter = makeSystemProgramStarter();

private:
    TempDir m_temp;
};

class ProgramsThatStart : public ProgramStart, public testing::WithParamInterface<const char*>
{
};

// A name that a shell would split or act upon shows that none is involved. The program is
// still running when start() returns: the caller's window must not wait on it.
TEST_P(ProgramsThatStart, runWithoutArgumentsAndAreNotWaitedFor)
{
    const std::string program = writeProgram(GetParam());
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(starter->start(program));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    expectNoChildLeft();
    EXPECT_EQ(markerWritten(), "0\n");
}

INSTANTIATE_TEST_SUITE_P(Names, ProgramsThatStart, testing::Values("tool", "my tool; echo $HOME >&2 'x"));

TEST_F(ProgramStart, whatCannotRun_isReportedAsNotStarted)
{
    const std::string program = writeProgram("tool");
    const struct
    {
        const char* what;
        std::string path;
    } probes[] = {
        {"missing file", (temp().path() / "absent").string()},         {"folder", temp().path().string()},
        {"file that is not executable", writeProgram("plain", false)}, {"empty path", ""},
        {"path cut short by a zero", program + '\0' + "ignored"},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_FALSE(starter->start(probe.path));
        expectNoChildLeft();
    }
}

} // namespace
