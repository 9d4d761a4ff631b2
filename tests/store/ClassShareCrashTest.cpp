// SPDX-License-Identifier: GPL-3.0-or-later
// A share killed at each of its steps, in a process of its own: POSIX only.
#include "ClassShareFixture.h"

#include "store/ClassFolder.h"

#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Shares `record` in a process of its own that is killed as it reaches `step`; whether it was.
bool shareKilledAt(const std::string& record, ShareStep step)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        FakeWallClock clock;
        ClassShare share(record, clock, nullptr, ShareHooks{[step](ShareStep at) {
                             if (at == step)
                                 ::_exit(0);
                         }});
        share.share();
        ::_exit(1); // the step never came
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class ClassShareCrashes : public ClassShareTest
{
};

// However a share is cut off, the next one publishes and takes in what was left, and nothing
// twice: every answer is in both records once, and no temporary file stays behind.
TEST_F(ClassShareCrashes, aShareKilledAtAnyStep_losesAndDoublesNothing)
{
    startClass({"Mia", "Leo"}, 1);
    std::int64_t start = 1'000'000;
    for (const ShareStep step : {ShareStep::FileWritten, ShareStep::FileInPlace, ShareStep::MarksMoved}) {
        SCOPED_TRACE(static_cast<int>(step));
        recordDrill(*computer(1).store, computer(1).player("Mia"), 3, start += 100'000);
        // No connection crosses the fork: SQLite's locks belong to the process.
        computers[1].share.reset();
        computers[1].store.reset();
        EXPECT_TRUE(shareKilledAt(computer(1).record, step));
        reopen(1);
        computer(1).share->share();
        computer(0).share->share();
        EXPECT_EQ(answersOf(computer(0).record), answersOf(computer(1).record));
    }
    // Taking in, killed after the first of several files: the rest come at the next share, once.
    for (int file = 0; file < 3; ++file) {
        recordDrill(*computer(1).store, computer(1).player("Leo"), 2, start += 100'000);
        computer(1).share->share();
    }
    computers[0].share.reset();
    computers[0].store.reset();
    EXPECT_TRUE(shareKilledAt(computer(0).record, ShareStep::FileTaken));
    reopen(0);
    computer(0).share->share();
    EXPECT_EQ(answersOf(computer(0).record), answersOf(computer(1).record));
    EXPECT_EQ(answersOf(computer(0).record).size(), 3u * 3 + 3 * 2);
    EXPECT_EQ(publishedAnswers(1), 3 * 3 + 3 * 2);
    for (const auto& entry : fs::directory_iterator(classFolder / computer(1).share->computerUuid()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~")) << entry.path();
}

// Two computers starting a class in one empty folder at the same moment: one starts it, the
// other joins it, and both are of one class.
TEST_F(ClassShareCrashes, twoComputersStartingAClassAtOnce_makeOneClass)
{
    for (int n = 0; n < 2; ++n) {
        computer(n);
        computers[static_cast<std::size_t>(n)].share.reset();
        computers[static_cast<std::size_t>(n)].store.reset();
    }
    std::vector<pid_t> children;
    for (int n = 0; n < 2; ++n) {
        const std::string record = computers[static_cast<std::size_t>(n)].record;
        const pid_t pid = ::fork();
        if (pid == 0) {
            FakeWallClock clock;
            ClassShare share(record, clock);
            ::_exit(static_cast<int>(share.join(classPath(), "3B")));
        }
        children.push_back(pid);
    }
    std::multiset<int> results;
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        results.insert(WEXITSTATUS(status));
    }
    EXPECT_EQ(results,
              (std::multiset<int>{static_cast<int>(JoinResult::Joined), static_cast<int>(JoinResult::Started)}));
    reopen(0);
    reopen(1);
    EXPECT_EQ(computer(0).share->membership()->classUuid, computer(1).share->membership()->classUuid);
    EXPECT_NE(computer(0).share->membership()->teacher, computer(1).share->membership()->teacher);
}
