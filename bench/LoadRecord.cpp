// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the record does with years of answers in it: opening (with its check of the
// file, and the first time bringing an older file up to date), one player's statuses for all
// four operations, the facts due for review the day after the last drill (what the program works
// out at start, in the desktop's time zone, from each fact's latest attempts) and the review
// round made of them, the retention figure (every attempt, fact by fact), every attempt for all four
// (what the Progress window reads), the summary of the last two weeks at the top of Progress, and writing answers one
// by one as a drill does.
//
//   numbrio_load_record FILE

#include "store/FileHeader.h"
#include "store/ProgressStore.h"
#include "store/Schema.h"

#include "core/record/WallClock.h"
#include "core/report/PracticeSummary.h"
#include "core/review/Retention.h"
#include "core/review/Review.h"
#include "platform/LocalTimeZone.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class SystemWall final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

double worst(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    SystemWall wall;
    constexpr int rounds = 5;
    const LocalTimeZone zone;
    const std::uint32_t versionFound = readFileHeader(argv[1]).userVersion;
    double firstOpening = 0;
    std::vector<double> opening, statuses, reviews, rounding, retentions, everything, summaries;
    std::size_t facts = 0, attempts = 0, due = 0, reviewed = 0;
    Retention kept;
    PracticeSummary summary;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        ProgressStore store(argv[1], "Mia", wall);
        const double opened = millisecondsSince(start);
        if (round == 0)
            firstOpening = opened; // where an older file is brought up to date
        else
            opening.push_back(opened);
        if (!store.health().recording) {
            std::fprintf(stderr, "the record cannot be written\n");
            return 1;
        }
        const Player player = store.players().at(0);

        start = Clock::now();
        facts = 0;
        for (const char* sign : {"+", "-", "X", "/"})
            facts +=
                factStatuses(store.latestAttempts(player.id, sign, attemptsForStatus), player.fluencyThreshold).size();
        statuses.push_back(millisecondsSince(start));

        const std::int64_t dayAfter = store.drills(player.id).front().start.startedUtcMs + 86'400'000;
        start = Clock::now();
        const std::vector<OperationReview> today = reviewsToday(store, player, zone, dayAfter);
        due = dueCount(today);
        reviews.push_back(millisecondsSince(start));

        start = Clock::now();
        reviewed = reviewRound(today).facts.size();
        rounding.push_back(millisecondsSince(start));

        start = Clock::now();
        kept = retention(store, player, zone);
        retentions.push_back(millisecondsSince(start));

        start = Clock::now();
        attempts = 0;
        for (const char* sign : {"+", "-", "X", "/"}) {
            for (const auto& [fact, list] : store.attempts(player.id, sign))
                attempts += list.size();
        }
        everything.push_back(millisecondsSince(start));

        start = Clock::now();
        summary = practiceSummary(store, player, store.drills(player.id), zone, dayAfter);
        summaries.push_back(millisecondsSince(start));
    }
    if (versionFound < static_cast<std::uint32_t>(schemaVersion()))
        std::printf("first open, bringing the record from version %u to %d: %.1f ms\n", versionFound, schemaVersion(),
                    firstOpening);
    else
        std::printf("first open and check: %.1f ms\n", firstOpening);
    std::printf("open and check: median %.1f ms, worst %.1f ms\n", percentile(opening, 0.5), worst(opening));
    std::printf("statuses of %zu facts, all four operations: median %.1f ms, worst %.1f ms (target 100 ms)\n", facts,
                percentile(statuses, 0.5), worst(statuses));
    std::printf("facts due for review (%zu), %zu latest attempts of each fact, all four operations: median %.1f ms,"
                " worst %.1f ms (target 50 ms)\n",
                due, attemptsForReview, percentile(reviews, 0.5), worst(reviews));
    std::printf("the review round of %zu facts made of them: median %.3f ms, worst %.3f ms\n", reviewed,
                percentile(rounding, 0.5), worst(rounding));
    std::printf("retention (%d of %d re-checked stayed fluent), every attempt read fact by fact: median %.1f ms,"
                " worst %.1f ms\n",
                kept.stayed, kept.rechecked, percentile(retentions, 0.5), worst(retentions));
    std::printf("the summary of the last two weeks (%d days practised, %zu facts to practise next), its drills read"
                " too: median %.1f ms, worst %.1f ms (target 300 ms)\n",
                summary.daysPractised, summary.nextToPractise.size(), percentile(summaries, 0.5), worst(summaries));
    std::printf("every attempt (%zu), all four operations: median %.1f ms, worst %.1f ms (target 200 ms)\n", attempts,
                percentile(everything, 0.5), worst(everything));

    // A drill's worth of answers, each committed on its own as the drill commits it: the time the
    // drill waits to hand it over, and the time until it is written and synced on the store's thread.
    ProgressStore store(argv[1], "Mia", wall);
    const PlayerId player = store.players().at(0).id;
    store.drillBegan({player, wall.nowUtcMs(), "multiply", 12, true, DrillKind::Tables});
    std::vector<double> handed;
    std::vector<double> written;
    for (int n = 0; n < 1000; ++n) {
        const auto start = Clock::now();
        store.answered({7, "X", n % 12 + 1, 7 * (n % 12 + 1)}, {0, std::chrono::milliseconds(1500), wall.nowUtcMs()});
        handed.push_back(millisecondsSince(start));
        store.health(); // waits for the write
        written.push_back(millisecondsSince(start));
    }
    store.drillEnded(true, std::chrono::seconds(1500), 0);
    std::printf("one answer handed over: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n",
                percentile(handed, 0.5), percentile(handed, 0.99), *std::max_element(handed.begin(), handed.end()));
    std::printf("one answer written and synced: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n",
                percentile(written, 0.5), percentile(written, 0.99), *std::max_element(written.begin(), written.end()));
    return store.health().recording ? 0 : 1;
}
