// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a record of years of practice, to measure the record against: three drills a day, a
// plausible mix of tables, times that shorten and misses that thin out as the child learns, and
// every five weeks a times tables check whose score climbs as the tables are learned.
// With VERSION, the record is of that older schema version, as an older Numbrio left it, to time
// the first opening that brings it up to date.
//
//   numbrio_make_record FILE [YEARS [VERSION]]

#include "DrillQuestions.h"

#include "store/Database.h"
#include "store/ProgressStore.h"
#include "store/Schema.h"

#include "core/record/WallClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

struct Table
{
    const char* operation;
    const char* sign;
    int topNumber;
    bool inOrder;
    double weight;
};

// Addition and subtraction to 20 are the long drills (380 questions); the times tables to 12 the
// common ones.
constexpr std::array tables{
    Table{"add", "+", 10, true, 0.05},       Table{"add", "+", 20, false, 0.15},
    Table{"subtract", "-", 10, false, 0.05}, Table{"subtract", "-", 20, false, 0.15},
    Table{"multiply", "X", 5, true, 0.05},   Table{"multiply", "X", 12, false, 0.30},
    Table{"divide", "/", 5, false, 0.05},    Table{"divide", "/", 12, false, 0.20},
};

class FixedWallClock final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override { return 1'640'995'200'000; } // 2022-01-01
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE [YEARS [VERSION]]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const int years = argc >= 3 ? std::atoi(argv[2]) : 5;
    const int version = argc == 4 ? std::atoi(argv[3]) : schemaVersion();
    if (version < 1 || version > schemaVersion()) {
        std::fprintf(stderr, "VERSION is 1 to %d\n", schemaVersion());
        return 2;
    }
    std::filesystem::remove(path);
    FixedWallClock clock;
    PlayerId player = 0;
    if (version == schemaVersion()) {
        // The store makes the file as the program would; the years go in faster, a drill a transaction.
        ProgressStore store(path, "Mia", clock);
        player = store.players().at(0).id;
    } else {
        // The steps up to that version, as the Numbrio of that version made its file.
        Database older(path, Database::Mode::ReadWriteCreate);
        for (int step = 0; step < version; ++step)
            older.execute(schemaSteps()[static_cast<std::size_t>(step)]);
        older.execute("PRAGMA user_version = " + std::to_string(version));
        older.execute("INSERT INTO players (name, created_utc_ms) VALUES ('Mia', 1640995200000)");
        player = older.lastInsertId();
    }
    Database db(path, Database::Mode::ReadWrite);
    db.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Statement drill(db, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
                        " finished, time_ms, extra_tries) VALUES (?1, ?2, ?3, ?4, ?5, 'tables', 1, 1, ?6, ?7)");
    Statement check(db, "INSERT INTO drills (player_id, started_utc_ms, operation, top_number, in_order, kind, closed,"
                        " finished, time_ms, extra_tries) VALUES (?1, ?2, 'multiply', 12, 0, 'check', 1, 1, ?3, 0)");
    Statement answer(db, "INSERT INTO answers (drill_id, player_id, a, sign, b, answer, wrong_answers, time_ms,"
                         " answered_utc_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");

    std::mt19937 random(20261213);
    std::vector<double> weights;
    for (const Table& table : tables)
        weights.push_back(table.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::normal_distribution<double> spread(0.0, 0.45);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const int days = years * 365;
    std::int64_t answers = 0;
    int checks = 0;
    for (int day = 0; day < days; ++day) {
        const double learned = static_cast<double>(day) / days; // 0 at the start, 1 after the years
        for (int session = 0; session < 3; ++session) {
            const Table& table = tables[static_cast<std::size_t>(pick(random))];
            std::vector<Question> questions = questionsOf(table.sign, table.topNumber);
            if (!table.inOrder)
                std::shuffle(questions.begin(), questions.end(), random);
            std::int64_t at = clock.nowUtcMs() + day * 86'400'000LL + (15 + session * 2) * 3'600'000LL;
            const std::int64_t began = at;
            int extraTries = 0;
            Transaction transaction(db);
            drill.reset();
            drill.bind(1, player)
                .bind(2, began)
                .bind(3, table.operation)
                .bind(4, table.topNumber)
                .bind(5, table.inOrder);
            drill.bind(6, std::int64_t{0}).bind(7, 0).run();
            const std::int64_t drillId = db.lastInsertId();
            for (const Question& question : questions) {
                // Median time from 5 s down to 1.8 s; harder facts (larger numbers) slower.
                const double median = (5000.0 - 3200.0 * learned) * (0.7 + 0.05 * (question.a % 13));
                const auto time = static_cast<std::int64_t>(median * std::exp(spread(random)));
                int wrong = 0;
                while (wrong < 3 && chance(random) < 0.12 - 0.09 * learned)
                    ++wrong;
                extraTries += wrong;
                at += time;
                answer.reset();
                answer.bind(1, drillId).bind(2, player).bind(3, question.a).bind(4, table.sign).bind(5, question.b);
                answer.bind(6, question.answer).bind(7, wrong).bind(8, time).bind(9, at).run();
                ++answers;
            }
            Statement close(db, "UPDATE drills SET time_ms = ?2, extra_tries = ?3 WHERE id = ?1");
            close.bind(1, drillId).bind(2, at - began).bind(3, extraTries).run();
            transaction.commit();
        }
        if (day % 35 == 34) {
            // The check after the day's drills: 25 facts of the tables to 12, one answer each,
            // right at the first try or not at all (a wrong answer, time -1).
            std::vector<Question> questions = questionsOf("X", 12);
            std::shuffle(questions.begin(), questions.end(), random);
            std::int64_t at = clock.nowUtcMs() + day * 86'400'000LL + 20 * 3'600'000LL;
            Transaction transaction(db);
            check.reset();
            check.bind(1, player).bind(2, at).bind(3, std::int64_t{150'000}).run();
            const std::int64_t checkId = db.lastInsertId();
            for (std::size_t n = 0; n < 25; ++n) {
                const Question& question = questions[n];
                const bool right = chance(random) < 0.5 + 0.45 * learned;
                const std::int64_t time = right ? static_cast<std::int64_t>(2500 * std::exp(spread(random))) : -1;
                at += 6000;
                answer.reset();
                answer.bind(1, checkId).bind(2, player).bind(3, question.a).bind(4, "X").bind(5, question.b);
                answer.bind(6, question.answer).bind(7, right ? 0 : 1).bind(8, time).bind(9, at).run();
                ++answers;
            }
            transaction.commit();
            ++checks;
        }
    }
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    std::printf("%d days, %d drills, %d checks, %lld answers, %.1f MiB, schema version %d\n", days, days * 3, checks,
                static_cast<long long>(answers),
                static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0), version);
    return 0;
}
