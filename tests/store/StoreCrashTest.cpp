// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one record, and a program killed mid-drill: real processes, so POSIX only.
#include "StoreFixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

class StoreCrashes : public StoreTest
{
};

namespace {

// Runs `child` in a process of its own; returns its id.
template <typename Child> pid_t forkRunning(Child child)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        child();
        ::_exit(0);
    }
    return pid;
}

bool exitedCleanly(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(StoreCrashes, twoProgramsRecordingAtOnce_keepEveryAnswerOfBoth)
{
    // Both start on a record that does not exist yet, so they also race to make it.
    constexpr int answersEach = 300;
    std::vector<pid_t> children;
    for (const char* name : {"Mia", "Leo"}) {
        children.push_back(forkRunning([&] {
            FakeWallClock clock;
            ProgressStore store(file(), name, clock);
            recordDrill(store, store.players()[0].id, answersEach);
            if (!store.health().recording)
                ::_exit(1);
        }));
    }
    for (pid_t child : children)
        EXPECT_TRUE(exitedCleanly(child));

    EXPECT_EQ(count(file(), "players"), 1);
    EXPECT_EQ(count(file(), "drills"), 2);
    EXPECT_EQ(count(file(), "answers"), 2 * answersEach);
    EXPECT_EQ(integrity(file()), "ok");
}

TEST_F(StoreCrashes, aKillInTheMiddleOfADrill_losesNoAnswerGivenBeforeIt)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = forkRunning([&] {
        ::close(pipe[0]);
        FakeWallClock clock;
        ProgressStore store(file(), "Mia", clock);
        store.drillBegan({store.players()[0].id, 1, "multiply", 12, true, DrillKind::Tables});
        for (int n = 1;; ++n) {
            store.answered(factOf(n), {0, 1000ms, n});
            // Told once it is written: the store writes on a thread of its own, and health()
            // waits for it.
            if (!store.health().recording)
                ::_exit(3);
            const char told = 'a';
            if (::write(pipe[1], &told, 1) != 1)
                ::_exit(2);
        }
    });
    ::close(pipe[1]);
    int given = 0;
    char told = 0;
    while (given < 150 && ::read(pipe[0], &told, 1) == 1)
        ++given;
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(given, 150);

    ProgressStore store(file(), "Mia", wallClock);
    EXPECT_TRUE(store.health().recording);
    EXPECT_EQ(store.health().fault, RecordFault::None);
    const std::vector<DrillSummary> drills = store.drills(store.players()[0].id);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_FALSE(drills[0].closed) << "cut off, not ended";
    EXPECT_GE(store.answers(store.players()[0].id).size(), 150u);
    EXPECT_EQ(integrity(file()), "ok");
}
