// SPDX-License-Identifier: GPL-3.0-or-later
// Times the class's standing, as the Class tab and the class report read it, on a school year of
// a class: CHILDREN children (30 unless told) sharing ANSWERS answers (250,000 unless told), three
// drills a school day of a plausible mix of tables. The record is made afresh in FILE each run.
//
//   numbrio_class_standing_bench FILE [CHILDREN [ANSWERS]]

#include "DrillQuestions.h"

#include "store/Database.h"
#include "store/ProgressStore.h"

#include "core/class/ClassStanding.h"
#include "core/record/WallClock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// The operation and top number go into the drill's row, the sign into its answers and into the
// making of its questions.
struct Table
{
    const char* operation;
    const char* sign;
    int topNumber;
};

// Each entry is equally likely to be drawn. The bigger tables still bring more answers, because a
// drill asks all the questions of its table.
constexpr std::array tables{
    Table{"add", "+", 10},     Table{"add", "+", 20},      Table{"subtract", "-", 10}, Table{"subtract", "-", 20},
    Table{"multiply", "X", 5}, Table{"multiply", "X", 12}, Table{"divide", "/", 5},    Table{"divide", "/", 12},
};

// A fixed present keeps the year of drills at the same distance from "now" whatever day the
// benchmark is run.
class FixedWallClock final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override { return 1'788'000'000'000; } // in 2026
};

// Drills of random tables for each child, in turn, until the class has `answers` answers.
void fillRecord(const std::string& path, const std::vector<PlayerId>& children, std::int64_t answers,
                std::int64_t yearBegan)
{
    Database db(path, Database::Mode::ReadWrite);
    // With a write-ahead log and normal synchronisation, a commit need not wait for the disk each
    // time, which matters with one transaction a drill.
    db.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Statement drill(db, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
                        " finished, time_ms, extra_tries) VALUES (?1, ?2, ?3, ?4, 0, 'tables', 1, 1, ?5, 0)");
    Statement answer(db, "INSERT INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms,"
                         " answered_utc_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    // The fixed seed repeats the same drills in each run.
    std::mt19937 random(20261214);
    // Both bounds are included, so the upper one is the last index, not the size.
    std::uniform_int_distribution<std::size_t> pick(0, tables.size() - 1);
    std::uniform_int_distribution<int> time(900, 7000);
    std::uniform_int_distribution<int> wrong(0, 9);
    std::int64_t written = 0;
    // Tested between drills only. The last drill is written whole, so the total can pass the
    // number asked for.
    for (int session = 0; written < answers; ++session) {
        // The children take turns. With 30 of them, session 31 goes to the child at index 1, in
        // round 1.
        const PlayerId child = children[static_cast<std::size_t>(session) % children.size()];
        const auto round = static_cast<std::int64_t>(session / static_cast<int>(children.size()));
        const Table& table = tables[pick(random)];
        std::vector<Question> questions = questionsOf(table.sign, table.topNumber);
        std::shuffle(questions.begin(), questions.end(), random);
        // Spread over a school year of 190 days as the answers mount up, at three times of day.
        const std::int64_t day = written * 190 / answers;
        // The hour is 9, 11 or 13, by the round: round 4 leaves 1 when divided by 3, which gives
        // 11. The day is the share of answers written so far, so 125,000 of 250,000 falls on day
        // 95.
        std::int64_t at = yearBegan + day * 86'400'000LL + (9 + round % 3 * 2) * 3'600'000LL;
        const std::int64_t began = at;
        // A drill, its answers and its final time are committed together.
        Transaction transaction(db);
        drill.reset();
        drill.bind(1, child).bind(2, began).bind(3, table.operation).bind(4, table.topNumber);
        // The time is not known until the answers are drawn, so 0 stands here until the update
        // below.
        drill.bind(5, std::int64_t{0}).run();
        // Read before the answers are inserted, as each of those inserts changes it.
        const std::int64_t drillId = db.lastInsertId();
        for (const Question& question : questions) {
            // The same figure is the answer's time and the step to the next moment, so the drill's
            // time is the sum of its answers': 2000, 3000 and 1500 ms make 6500.
            const int ms = time(random);
            at += ms;
            answer.reset();
            answer.bind(1, drillId).bind(2, child).bind(3, question.a).bind(4, table.sign).bind(5, question.b);
            // A draw of 0 out of 0 to 9 marks one answer in ten as having had a wrong try.
            answer.bind(6, question.answer).bind(7, wrong(random) == 0 ? 1 : 0).bind(8, ms).bind(9, at).run();
            ++written;
        }
        Statement close(db, "UPDATE drills SET time_ms = ?2 WHERE id = ?1");
        close.bind(1, drillId).bind(2, at - began).run();
        transaction.commit();
    }
    // Moves what is still in the log into the main file, so the size printed next counts all the
    // answers.
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    std::printf("%zu children, %lld answers, %.1f MiB\n", children.size(), static_cast<long long>(written),
                static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE [CHILDREN [ANSWERS]]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const int count = argc >= 3 ? std::atoi(argv[2]) : 30;
    const std::int64_t answers = argc >= 4 ? std::atoll(argv[3]) : 250'000;
    // Starts from nothing, so answers of an earlier run do not add to this one. A missing file is
    // no error here.
    std::filesystem::remove(path);
    const FixedWallClock clock;
    std::vector<PlayerId> children;
    {
        // The store brings its first player with it, so the loop adds from 2. The block closes the
        // store before fillRecord() writes to the same file.
        ProgressStore store(path, "Child 01", clock);
        children.push_back(store.players().at(0).id);
        for (int i = 2; i <= count; ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "Child %02d", i);
            children.push_back(store.addPlayer(name)->id);
        }
    }
    // The year ends at the fixed present. The last drills fall on day 189 at the latest, so none
    // lies in the future.
    const std::int64_t yearBegan = clock.nowUtcMs() - 190 * 86'400'000LL;
    fillRecord(path, children, answers, yearBegan);

    StoreOptions reading;
    reading.readOnly = true;
    const ProgressStore record(path, {}, clock, reading);
    // Read once, outside the timing, so the runs measure the standing alone.
    const std::vector<Player> players = record.players();
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto began = std::chrono::steady_clock::now();
        const ClassStanding standing = classStanding(record, players, utcZone(), clock.nowUtcMs());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        times.push_back(took.count());
        // The standing must have one entry for each player; otherwise the times would be of an
        // incomplete result, and the run fails.
        if (standing.children.size() != players.size())
            return 1;
    }
    // Sorting puts the fastest first and the slowest last, with the median of the five at index 2.
    std::sort(times.begin(), times.end());
    std::printf("class standing of %zu children: fastest %.0f ms, median %.0f ms, slowest %.0f ms (5 runs)\n",
                players.size(), times.front(), times[times.size() / 2], times.back());
    return 0;
}
