// SPDX-License-Identifier: GPL-3.0-or-later
// Times the scores of a child's times tables checks, as Progress and the report read them, on a
// record made by numbrio_make_record (five years hold about fifty checks among a million
// answers): read through the store's read of the checks' answers alone, and through the read of
// every answer that a record without it falls back on.
//
//   numbrio_check_scores_bench FILE

#include "store/ProgressStore.h"

#include "core/check/CheckScore.h"
#include "core/record/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class FixedWallClock final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override { return 1'640'995'200'000; }
};

// The record with the store's read of answers taken away: what every record did before it.
class EveryAnswerRead final : public ProgressRecord
{
public:
    explicit EveryAnswerRead(const ProgressStore& store)
        : m_store(store)
    {}
    std::vector<Player> players() const override { return m_store.players(); }
    std::optional<Player> addPlayer(const std::string&) override { return std::nullopt; }
    bool renamePlayer(PlayerId, const std::string&) override { return false; }
    bool removePlayer(PlayerId) override { return false; }
    bool saveSettings(const Player&) override { return false; }
    std::vector<DrillSummary> drills(PlayerId player) const override { return m_store.drills(player); }
    std::map<Fact, std::vector<Attempt>> attempts(PlayerId player, const std::string& sign) const override
    {
        return m_store.attempts(player, sign);
    }
    std::vector<AnswerRow> answers(PlayerId player) const override { return m_store.answers(player); }
    void forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const override
    {
        m_store.forEachAnswer(player, take);
    }

private:
    const ProgressStore& m_store;
};

// The processor's time as well as the clock's: on a build machine that others keep busy, the
// clock's time says more of the load than of the read.
double processorMilliseconds()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

struct Timed
{
    double median = 0;
    double worst = 0;
    double processorMedian = 0;
    std::size_t checks = 0;
};

Timed timeScores(const ProgressRecord& record, PlayerId player, int rounds)
{
    std::vector<double> times;
    std::vector<double> processor;
    std::size_t checks = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        const double startProcessor = processorMilliseconds();
        checks = checkScores(record, player, record.drills(player)).size();
        times.push_back(millisecondsSince(start));
        processor.push_back(processorMilliseconds() - startProcessor);
    }
    std::sort(times.begin(), times.end());
    std::sort(processor.begin(), processor.end());
    return {times[times.size() / 2], times.back(), processor[processor.size() / 2], checks};
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    FixedWallClock clock;
    StoreOptions options;
    options.readOnly = true;
    const ProgressStore store(argv[1], "Mia", clock, options);
    const PlayerId player = store.players().at(0).id;
    const Timed fast = timeScores(store, player, 7);
    const Timed slow = timeScores(EveryAnswerRead(store), player, 3);
    std::printf("scores of %zu checks, drills read too: median %.1f ms, worst %.1f ms, processor median %.1f ms"
                " (target: well within the report's 1 s)\n",
                fast.checks, fast.median, fast.worst, fast.processorMedian);
    std::printf("the same through a read of every answer: median %.1f ms, worst %.1f ms, processor median %.1f ms\n",
                slow.median, slow.worst, slow.processorMedian);
    return fast.checks == slow.checks ? 0 : 1;
}
