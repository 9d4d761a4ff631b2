// SPDX-License-Identifier: GPL-3.0-or-later
// Times a class sharing through a folder: a school year in the folder (30 computers, each
// publishing every school day what the class's 30 children practised on it), then a new
// computer that joins the class and takes it all in, then one day's publish of that computer.
//
//   numbrio_class_bench FOLDER [DAYS [ANSWERS_A_DAY_EACH]]

#include "store/ClassShare.h"
#include "store/Database.h"
#include "store/ProgressStore.h"
#include "store/RecordFacts.h"
#include "store/SharePublish.h"

#include "core/record/WallClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int computers = 30;
constexpr int children = 30;
constexpr std::int64_t dayMs = 86'400'000;
constexpr std::int64_t firstDayMs = 1'788'000'000'000; // September 2026

// Time stands still unless main() moves utcMs. The one clock is shared by the stores and shares,
// so moving it moves the day for them all.
class SteppedWallClock : public WallClock
{
public:
    std::int64_t utcMs = firstDayMs;
    std::int64_t nowUtcMs() const override { return utcMs; }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each computer has a folder of its own under the data folder, so the records stay separate and
// meet only through the class folder.
std::string recordOf(const fs::path& data, int n)
{
    return recordPathIn((data / ("pc" + std::to_string(n))).string());
}

std::unique_ptr<ProgressStore> openRecord(const fs::path& data, int n, const WallClock& clock)
{
    StoreOptions options;
    options.machineName = "pc" + std::to_string(n);
    // The teacher's first child is the class's first; another computer's is its own.
    return std::make_unique<ProgressStore>(recordOf(data, n), n == 0 ? "Child 01" : "Guest " + std::to_string(n), clock,
                                           options);
}

// A day's practice on one computer, written as the drill writes it: drills of 20 questions of
// the times tables for children drawn at random, `answers` in all.
void practise(Database& db, std::int64_t dayStartMs, int answers, std::mt19937& random)
{
    // Written as the origin of each drill and answer below, marking them as this computer's own.
    const std::int64_t computer = recordNumber(db, "computer", 1);
    // The whole day is one transaction, which spares a commit for each row.
    Transaction transaction(db);
    // Only players who also have a row in class_children are counted. With none, there is nobody
    // to draw and the function leaves having written nothing.
    Statement count(db, "SELECT count(*) FROM players p JOIN class_children k ON k.uuid = p.uuid");
    const int inClass = count.step() ? static_cast<int>(count.integer(0)) : 0;
    if (inClass == 0)
        return;
    // The drawn number is used as an offset into the class's children. The fixed order by id makes
    // the same draw pick the same child.
    Statement player(db, "SELECT p.id FROM players p JOIN class_children k ON k.uuid = p.uuid"
                         " ORDER BY p.id LIMIT 1 OFFSET ?1");
    // Prepared once and reset before each reuse, like the other statements in the loop.
    Statement drill(db, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind,"
                        " closed, finished, time_ms, extra_tries, origin) VALUES (?1, ?2, 'multiply', 12, 0,"
                        " 'tables', 1, 1, 60000, 2, ?3)");
    Statement answer(db, "INSERT INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms,"
                         " answered_utc_ms, helped, origin) VALUES (?1, ?2, ?3, 'X', ?4, ?5, ?6, ?7, ?8, 0, ?9)");
    // Practice starts nine hours into the day and moves on 3 seconds an answer. Even 1200 answers
    // take one hour, so days do not run into each other.
    std::int64_t at = dayStartMs + 9 * 3'600'000;
    // The count is raised by the inner loop, not here: 46 answers make drills of 20, 20 and 6.
    for (int given = 0; given < answers;) {
        player.reset();
        // Both ends of the range are included, hence the minus one: 30 children give offsets 0 to
        // 29.
        player.bind(1, std::uniform_int_distribution<int>(0, inClass - 1)(random));
        player.step();
        const std::int64_t child = player.integer(0);
        drill.reset();
        drill.bind(1, child).bind(2, at).bind(3, computer).run();
        // Taken before the answers are inserted, since their own inserts would replace the last
        // id.
        const std::int64_t drillId = db.lastInsertId();
        for (int q = 0; q < 20 && given < answers; ++q, ++given) {
            const int a = std::uniform_int_distribution<int>(2, 12)(random);
            const int b = std::uniform_int_distribution<int>(1, 12)(random);
            at += 3000;
            // One answer in five is given a wrong try, when a draw from 0 to 4 comes out 0.
            answer.reset();
            answer.bind(1, drillId)
                .bind(2, child)
                .bind(3, a)
                .bind(4, b)
                .bind(5, a * b)
                .bind(6, std::uniform_int_distribution<int>(0, 4)(random) == 0 ? 1 : 0)
                .bind(7, std::uniform_int_distribution<int>(900, 6000)(random))
                .bind(8, at)
                .bind(9, computer)
                .run();
        }
    }
    transaction.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: numbrio_class_bench FOLDER [DAYS [ANSWERS_A_DAY_EACH]]\n");
        return 2;
    }
    const fs::path data = argv[1];
    const int days = argc > 2 ? std::atoi(argv[2]) : 180;
    const int answersEach = argc > 3 ? std::atoi(argv[3]) : 46; // 30 x 180 x 46: about 250,000
    const fs::path classFolder = data / "class";
    // The folder must be there before the first computer tries to join.
    fs::create_directories(classFolder);
    SteppedWallClock clock;
    // The fixed seed draws the same practice each run, so timings can be compared.
    std::mt19937 random(7);

    auto start = std::chrono::steady_clock::now();
    {
        // The first child comes with the record itself, so the loop starts at 2 and ends with
        // thirty. The block closes the store before this record is opened again below.
        auto teacher = openRecord(data, 0, clock);
        for (int c = 2; c <= children; ++c)
            teacher->addPlayer("Child " + std::string(c < 10 ? "0" : "") + std::to_string(c));
    }
    // Entry n belongs to computer n; the identifier also names the folder its answers are
    // published to.
    std::vector<std::string> uuids;
    for (int n = 0; n < computers; ++n) {
        // Opened to have the record made with its first player, then closed at once, before
        // ClassShare takes the same path.
        openRecord(data, n, clock).reset();
        ClassShare share(recordOf(data, n), clock);
        // A computer must both join and complete a first share, or the run stops. Computer 0,
        // which holds the class's children, goes first.
        if (share.join(classFolder.string(), "3B") == JoinResult::Unreachable || !share.share().reached) {
            std::fprintf(stderr, "computer %d could not join\n", n);
            return 1;
        }
        uuids.push_back(share.computerUuid());
    }
    std::int64_t published = 0;
    // Computers are filled one after the other, which is simpler than day by day. They only
    // publish here and take nothing in, so the order does not matter to what each one writes.
    for (int n = 0; n < computers; ++n) {
        Database db(recordOf(data, n), Database::Mode::ReadWrite);
        // Waits up to 4 seconds for a lock on the record instead of failing at once.
        db.setBusyTimeout(4000);
        for (int day = 0; day < days; ++day) {
            practise(db, firstDayMs + day * dayMs, answersEach, random);
            // Published after each day, not once at the end, so the folder holds what daily
            // sharing leaves behind.
            published += publishAnswers(db, classFolder / uuids[static_cast<std::size_t>(n)],
                                        uuids[static_cast<std::size_t>(n)], {});
        }
    }
    std::printf("a school year in the folder: %d computers x %d days, %lld answers, made in %.1f s\n", computers, days,
                static_cast<long long>(published), secondsSince(start));

    // A new computer joins the class and takes in the year.
    clock.utcMs = firstDayMs + days * dayMs;
    openRecord(data, computers, clock).reset();
    ClassShare newcomer(recordOf(data, computers), clock);
    // Started once the record exists, so the figure covers joining and taking in, not making the
    // file.
    start = std::chrono::steady_clock::now();
    newcomer.join(classFolder.string(), "");
    const ShareOutcome joined = newcomer.share();
    std::printf("a new computer joins and is up to date: %.2f s (%d answers taken in, reached %d)\n",
                secondsSince(start), joined.imported, joined.reached ? 1 : 0);

    // A day of the class on that computer, published.
    {
        // The practice needs the class's children in this record, so it follows the first share.
        // The block closes the connection before the next share, and none of this is timed.
        Database db(recordOf(data, computers), Database::Mode::ReadWrite);
        practise(db, clock.utcMs, children * 40, random);
    }
    start = std::chrono::steady_clock::now();
    const ShareOutcome day = newcomer.share();
    std::printf("a day's share on it (%d answers published, %d taken in): %.2f s\n", day.published, day.imported,
                secondsSince(start));
    // The exit code tells only whether both shares reached the folder. The times are printed, not
    // judged.
    return joined.reached && day.reached ? 0 : 1;
}
