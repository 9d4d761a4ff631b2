// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand shares between three computers of a class, each in a process of its own that is
// killed at a random moment: while it records, writes a file, renames it, moves its marks or
// takes another computer's file in. Afterwards every answer recorded anywhere is in every record
// exactly once, and no computer published an answer twice.
#include "fakes/CoreFakes.h"

#include "store/ClassShare.h"
#include "store/Database.h"
#include "store/ProgressStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int computers = 3;
constexpr int cycles = 1000;
constexpr int finishedTurn = 3; // the exit status of a turn that was not cut off
const std::vector<std::string> children{"Mia", "Leo", "Ida"};

std::string machine(int n)
{
    return "pc" + std::to_string(n);
}

std::unique_ptr<ProgressStore> openRecord(const fs::path& data, int n, const WallClock& clock)
{
    StoreOptions options;
    options.machineName = machine(n);
    // The teacher's first child is the class's; another computer's is its own (whose answers stay
    // there), named apart so that every class child comes to every computer.
    return std::make_unique<ProgressStore>(recordPathIn((data / machine(n)).string()),
                                           n == 0 ? children.front() : "Guest " + machine(n), clock, options);
}

// Every answer of a record by its identity across the class, with its time and fact.
std::multiset<std::string> answersOf(const std::string& record)
{
    Database db(record, Database::Mode::ReadOnly);
    Statement select(db, "SELECT c.uuid || ':' || coalesce(a.origin_id, a.id) || ' ' || p.uuid || ' ' ||"
                         " a.answered_utc_ms || ' ' || a.a || a.sign || a.b FROM answers a"
                         " JOIN computers c ON c.id = a.origin JOIN players p ON p.id = a.player_id");
    std::multiset<std::string> answers;
    while (select.step())
        answers.insert(select.text(0));
    return answers;
}

// Answers in the files of one computer's subfolder, by identity; each must be there once.
std::multiset<std::string> publishedIn(const fs::path& subfolder)
{
    std::multiset<std::string> answers;
    for (const auto& entry : fs::directory_iterator(subfolder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".~") || name.starts_with("class-"))
            continue;
        Database file(entry.path().string(), Database::Mode::ReadOnlyUnchanging);
        Statement select(file, "SELECT origin || ':' || origin_id FROM answers");
        while (select.step())
            answers.insert(select.text(0));
    }
    return answers;
}

// One computer's turn: a drill or two and a share, cut off after `lifeUs` microseconds.
void turn(const fs::path& data, int n, std::int64_t startMs, int answers, int lifeUs)
{
    std::thread([lifeUs] {
        std::this_thread::sleep_for(std::chrono::microseconds(lifeUs));
        ::_exit(0);
    }).detach();
    FakeWallClock clock;
    clock.utcMs = startMs;
    auto store = openRecord(data, n, clock);
    ClassShare share(recordPathIn((data / machine(n)).string()), clock);
    const std::map<PlayerId, std::string> players = share.classPlayers();
    auto child = players.begin();
    std::advance(child, static_cast<std::ptrdiff_t>(static_cast<std::size_t>(startMs / 1000) % players.size()));
    store->drillBegan({child->first, startMs, "multiply", 12, false, DrillKind::Tables});
    for (int k = 1; k <= answers; ++k)
        store->answered({k, "X", 3, 3 * k}, {0, std::chrono::milliseconds(900), startMs + k * 1000});
    store->drillEnded(true, std::chrono::milliseconds(answers * 1000), 0);
    store->health();
    share.share();
    ::_exit(finishedTurn);
}

} // namespace

TEST(ClassShareSoak, aThousandSharesKilledAtRandom_leaveEveryAnswerInEveryRecordOnce)
{
    std::random_device seed;
    const unsigned seedValue = seed();
    std::mt19937 random(seedValue);
    const fs::path data = fs::temp_directory_path() / ("numbrio-class-soak-" + std::to_string(seedValue));
    const fs::path classFolder = data / "class";
    fs::create_directories(classFolder);
    FakeWallClock clock;
    {
        auto teacher = openRecord(data, 0, clock);
        for (std::size_t c = 1; c < children.size(); ++c)
            teacher->addPlayer(children[c]);
        ClassShare share(recordPathIn((data / machine(0)).string()), clock);
        ASSERT_EQ(share.join(classFolder.string(), "3B"), JoinResult::Started);
        ASSERT_TRUE(share.share().reached);
    }
    for (int n = 1; n < computers; ++n) {
        openRecord(data, n, clock).reset();
        ClassShare share(recordPathIn((data / machine(n)).string()), clock);
        ASSERT_EQ(share.join(classFolder.string(), ""), JoinResult::Joined);
        ASSERT_TRUE(share.share().reached);
    }

    int cutOff = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const int n = std::uniform_int_distribution<int>(0, computers - 1)(random);
        const int answers = std::uniform_int_distribution<int>(1, 6)(random);
        const int lifeUs = std::uniform_int_distribution<int>(0, 60'000)(random);
        const pid_t pid = ::fork();
        if (pid == 0)
            turn(data, n, 1'000'000 + cycle * 100'000, answers, lifeUs);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        cutOff += WEXITSTATUS(status) == finishedTurn ? 0 : 1;
    }
    // Each shares twice more, whole: what one published the others take in.
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < computers; ++n) {
            ClassShare share(recordPathIn((data / machine(n)).string()), clock);
            ASSERT_TRUE(share.share().reached);
        }
    }
    const std::multiset<std::string> first = answersOf(recordPathIn((data / machine(0)).string()));
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size()) << "an answer twice";
    for (int n = 1; n < computers; ++n) {
        const std::multiset<std::string> other = answersOf(recordPathIn((data / machine(n)).string()));
        std::vector<std::string> onlyOne;
        std::set_symmetric_difference(first.begin(), first.end(), other.begin(), other.end(),
                                      std::back_inserter(onlyOne));
        EXPECT_EQ(other.size(), first.size()) << machine(n);
        EXPECT_EQ(onlyOne, std::vector<std::string>{}) << "in one of " << machine(0) << " and " << machine(n);
    }
    for (const auto& subfolder : fs::directory_iterator(classFolder)) {
        if (!subfolder.is_directory())
            continue;
        const std::multiset<std::string> published = publishedIn(subfolder.path());
        EXPECT_EQ(std::set<std::string>(published.begin(), published.end()).size(), published.size())
            << "published twice by " << subfolder.path();
    }
    std::printf("class soak (seed %u): %d turns, %d of them cut off; %zu answers in each of %d records\n", seedValue,
                cycles, cutOff, first.size(), computers);
    if (testing::Test::HasFailure())
        std::printf("the records and the class folder are kept in %s\n", data.string().c_str());
    else
        fs::remove_all(data);
}
