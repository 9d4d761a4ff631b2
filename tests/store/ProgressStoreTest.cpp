// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "SyncCounter.h"

#include "store/Schema.h"

#include "core/check/CheckScore.h"
#include "core/review/Review.h"

using namespace std::chrono_literals;

// Runs ProgressStore on a real SQLite file and checks what comes back, through the store's own
// reads or through a second connection to the same file. Drills go in as drillBegan, answered and
// drillEnded, in that order, and are written behind the caller's back by the store's thread. A
// test that looks at the file straight after an answer therefore asks for health() first, which
// waits for those writes. Where the store has a faster query, its result is held against the plain
// reading in the base class ProgressRecord.
class Store : public StoreTest
{
};

TEST_F(Store, newRecord_hasOnePlayerNamedAfterTheDesktopUser_andTheSchemaVersion)
{
    {
        ProgressStore store(file(), "  Mia ", wallClock);
        ASSERT_EQ(store.players().size(), 1u);
        EXPECT_EQ(store.players()[0].name, "Mia");
        EXPECT_EQ(store.players()[0].fluencyThreshold, newPlayerFluencyThreshold);
        EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::None, {}, file()}));
    }
    // Reopening passes another name on purpose: the name given is used only when the record has no
    // player yet, so Mia must survive it.
    ProgressStore again(file(), "Someone Else", wallClock);
    ASSERT_EQ(again.players().size(), 1u) << "the first player is made once";
    EXPECT_EQ(again.players()[0].name, "Mia");
    Database db(file(), Database::Mode::ReadWrite);
    Statement version(db, "PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), schemaVersion());
    Statement mark(db, "PRAGMA application_id");
    ASSERT_TRUE(mark.step());
    EXPECT_EQ(mark.integer(0), static_cast<std::int64_t>(numbrioApplicationId));
    // Write-ahead mode is kept in the database file, so a fresh connection that asks for the mode
    // without setting it sees what the store chose.
    Statement journal(db, "PRAGMA journal_mode");
    ASSERT_TRUE(journal.step());
    EXPECT_EQ(journal.text(0), "wal");
}

TEST_F(Store, aDrillComesBackAsItWasRecorded)
{
    PlayerId mia = 0;
    {
        ProgressStore store(file(), "Mia", wallClock);
        mia = store.players()[0].id;
        store.drillBegan({mia, 5000, "divide", 12, false, DrillKind::Practice});
        store.answered({56, "/", 8, 7}, {2, 4321ms, 9000});
        store.answered({12, "/", 3, 4}, {0, 800ms, 9800});
        store.answered({56, "/", 8, 7}, {0, 1200ms, 11000});
        // The first argument says the drill did not run to its end, so it must read back as closed
        // but not finished. The 2 comes back as extraTries and agrees with the two wrong tries of
        // the first answer.
        store.drillEnded(false, 6400ms, 2);
    }
    ProgressStore store(file(), "Mia", wallClock);

    const std::vector<DrillSummary> drills = store.drills(mia);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].start, (DrillStart{mia, 5000, "divide", 12, false, DrillKind::Practice}));
    EXPECT_TRUE(drills[0].closed);
    EXPECT_FALSE(drills[0].finished);
    EXPECT_EQ(drills[0].time, 6400ms);
    EXPECT_EQ(drills[0].extraTries, 2);

    // Attempts are grouped by fact but stay oldest first within it: 56 / 8 was answered first and
    // third, so its list holds the times 9000 and 11000 in that order, with 12 / 3 apart from it.
    const std::map<Fact, std::vector<Attempt>> expected{
        {{12, "/", 3, 4}, {{0, 800ms, 9800}}},
        {{56, "/", 8, 7}, {{2, 4321ms, 9000}, {0, 1200ms, 11000}}},
    };
    EXPECT_EQ(store.attempts(mia, "/"), expected);
    EXPECT_TRUE(store.attempts(mia, "X").empty());
    // Unlike attempts(), answers() keeps the order in which answers were given, across facts, so
    // index 2 is the second try at 56 / 8, at 11000.
    const std::vector<AnswerRow> answers = store.answers(mia);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], (AnswerRow{drills[0].id, {56, "/", 8, 7}, {2, 4321ms, 9000}}));
    EXPECT_EQ(answers[2].attempt.answeredAtUtcMs, 11000);
}

TEST_F(Store, latestAttempts_areTheNewestOfEachFact_asTheFullListEndsThem)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    recordDrill(store, mia, 60, 1'000'000); // five attempts at each of twelve facts
    recordDrill(store, mia, 12, 2'000'000);
    // Facts on either side of the sevens, one with a single attempt.
    store.drillBegan({mia, 3'000'000, "multiply", 12, false, DrillKind::Tables});
    for (const Fact& fact : {Fact{3, "X", 4, 12}, Fact{9, "X", 1, 9}, Fact{3, "X", 4, 12}, Fact{12, "X", 12, 144}})
        store.answered(fact, {1, 2500ms, 3'000'100});
    store.drillEnded(true, 10s, 4);

    const auto all = store.attempts(mia, "X");
    // Twelve facts come from the two recorded drills and three from the last one, where 3 X 4 is
    // given twice but is a single key. Each of the twelve has 5 + 1 = 6 attempts.
    ASSERT_EQ(all.size(), 15u);
    ASSERT_EQ(all.at(factOf(1)).size(), 6u);
    // The sizes run from a single attempt to 10, which is more than the six that the longest list
    // holds, so the last round must return every list whole.
    for (std::size_t perFact : {std::size_t{1}, attemptsForStatus, attemptsForReview, std::size_t{10}}) {
        std::map<Fact, std::vector<Attempt>> trimmed = all;
        for (auto& [fact, list] : trimmed) {
            // Lists are oldest first, so trimming drops from the front. The size test is needed
            // because end() - 10 on a list of two would point before its beginning, which is
            // undefined.
            if (list.size() > perFact)
                list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(perFact));
        }
        EXPECT_EQ(store.latestAttempts(mia, "X", perFact), trimmed) << perFact << " per fact";
    }
}

// The count the per-fact CSV gives is each fact's whole list of attempts, read apart by sign and
// by player.
TEST_F(Store, attemptCounts_areHowLongEachFactsListOfAttemptsIs)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    const PlayerId leo = store.addPlayer("Leo")->id;
    recordDrill(store, mia, 60, 1'000'000);
    recordDrill(store, leo, 12, 2'000'000);
    store.drillBegan({mia, 3'000'000, "add", 10, false, DrillKind::Tables});
    for (const Fact& fact : {Fact{3, "+", 4, 7}, Fact{9, "+", 1, 10}, Fact{3, "+", 4, 7}})
        store.answered(fact, {0, 2500ms, 3'000'100});
    store.drillEnded(true, 10s, 0);

    for (const PlayerId player : {mia, leo}) {
        for (const char* sign : {"X", "+", "/"}) {
            SCOPED_TRACE(std::string(sign) + " of player " + std::to_string(player));
            // The qualified name calls the base class version even though the store has its own,
            // so two separate ways of counting are compared. No division was recorded, so for that
            // sign both must give an empty map.
            EXPECT_EQ(store.attemptCounts(player, sign), store.ProgressRecord::attemptCounts(player, sign));
        }
    }
    EXPECT_EQ(store.attemptCounts(mia, "+"), (std::map<Fact, std::int64_t>{{{3, "+", 4, 7}, 2}, {{9, "+", 1, 10}, 1}}));
    // Leo answered this fact once too; a count that mixed the players would give 6.
    EXPECT_EQ(store.attemptCounts(mia, "X").at(factOf(1)), 5);
}

TEST_F(Store, attemptsSince_areEachFactsSinceTheMomentAndTheFewBefore_asTheFullListHasThem)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    recordDrill(store, mia, 60, 1'000'000); // five attempts at each of twelve facts
    recordDrill(store, mia, 12, 2'000'000);
    store.drillBegan({mia, 3'000'000, "multiply", 12, false, DrillKind::Tables});
    for (const Fact& fact : {Fact{3, "X", 4, 12}, Fact{9, "X", 1, 9}, Fact{3, "X", 4, 12}, Fact{12, "X", 12, 144}})
        store.answered(fact, {1, 2500ms, 3'000'100});
    store.drillEnded(true, 10s, 4);

    // The record's own reading of every attempt is the measure of the one that seeks.
    for (const std::int64_t since : {std::int64_t{0}, std::int64_t{1'030'500}, std::int64_t{2'000'000},
                                     std::int64_t{3'000'100}, std::int64_t{9'000'000}}) {
        // With 0 before, a fact brings only its attempts from the moment on; with 10, more than
        // any fact has here, it brings its whole list, provided it was answered since that moment.
        for (const std::size_t before : {std::size_t{0}, attemptsForStatus, std::size_t{10}}) {
            EXPECT_EQ(store.attemptsSince(mia, "X", since, before),
                      store.ProgressRecord::attemptsSince(mia, "X", since, before))
                << since << ", " << before << " before";
        }
    }
    // All four answers of the last drill were given at exactly 3'000'100, so the moment itself
    // counts as since. They cover three facts. The sevens were answered only earlier, and the one
    // attempt allowed from before does not bring them in by itself.
    EXPECT_EQ(store.attemptsSince(mia, "X", 3'000'100, 1).size(), 3u) << "only the facts answered since";
    EXPECT_TRUE(store.attemptsSince(mia, "X", 9'000'000, 3).empty());
}

TEST_F(Store, drillsAreNewestFirst_andKeptApartByPlayer)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    const PlayerId leo = store.addPlayer("Leo")->id;
    recordDrill(store, mia, 2, 1000);
    recordDrill(store, leo, 3, 2000);
    recordDrill(store, mia, 1, 3000);

    // Leo's drill at 2000 lies between Mia's two, so a read that ignored the player would return
    // three drills with his in the middle. Her answers are counted over both of hers, 2 + 1 = 3.
    const std::vector<DrillSummary> drills = store.drills(mia);
    ASSERT_EQ(drills.size(), 2u);
    EXPECT_EQ(drills[0].start.startedUtcMs, 3000);
    EXPECT_EQ(drills[1].start.startedUtcMs, 1000);
    EXPECT_EQ(store.answers(mia).size(), 3u);
    EXPECT_EQ(store.answers(leo).size(), 3u);
}

TEST_F(Store, aDrillOfAPlayerNotInTheRecord_isNotKept)
{
    ProgressStore store(file(), "Mia", wallClock);
    recordDrill(store, 0, 3); // began before the record was open
    recordDrill(store, 999, 3);
    EXPECT_EQ(count(file(), "drills"), 0);
    EXPECT_EQ(count(file(), "answers"), 0);
    // Dropping a drill for an unknown player is not a fault of the record, so the store must go on
    // recording for the others.
    EXPECT_TRUE(store.health().recording);
}

TEST_F(Store, players_areAddedRenamedAndRemovedByTheNameRule)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;

    const std::optional<Player> leo = store.addPlayer(" Leo ");
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->name, "Leo");
    EXPECT_EQ(leo->fluencyThreshold, newPlayerFluencyThreshold);
    EXPECT_FALSE(store.addPlayer("")) << "empty";
    EXPECT_FALSE(store.addPlayer(std::string(41, 'x'))) << "too long";
    EXPECT_FALSE(store.addPlayer("Mia")) << "a name already taken";
    EXPECT_TRUE(store.addPlayer("Ada"));

    EXPECT_TRUE(store.renamePlayer(leo->id, "Léo"));
    EXPECT_FALSE(store.renamePlayer(leo->id, "Mia"));
    EXPECT_FALSE(store.renamePlayer(leo->id, "\t"));
    EXPECT_FALSE(store.renamePlayer(12345, "Nobody"));

    // Players come back sorted by name, not in the order they were added: Mia was made first yet
    // stands last. Other tests here rely on this when they take a player by index.
    std::vector<std::string> names;
    for (const Player& player : store.players()) {
        names.push_back(player.name);
        EXPECT_EQ(player.fluencyThreshold, newPlayerFluencyThreshold) << player.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Léo", "Mia"}));

    recordDrill(store, leo->id, 4);
    recordDrill(store, mia, 2);
    // Removing a player takes their drills and answers along. Leo had 4 answers and Mia 2, so 2
    // must be left in the table.
    EXPECT_TRUE(store.removePlayer(leo->id));
    EXPECT_TRUE(store.drills(leo->id).empty());
    EXPECT_EQ(count(file(), "answers"), 2) << "only the removed player's answers go";
    EXPECT_EQ(store.players().size(), 2u);
}

TEST_F(Store, theLastPlayerStays)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId ada = store.addPlayer("Ada")->id;
    // Ada sorts before Mia, so index 1 is Mia. Once she is gone Ada is the last player, and her
    // removal has to be refused.
    EXPECT_TRUE(store.removePlayer(store.players()[1].id));
    EXPECT_FALSE(store.removePlayer(ada));
    EXPECT_FALSE(store.removePlayer(999));
    ASSERT_EQ(store.players().size(), 1u);
    EXPECT_EQ(store.players()[0].name, "Ada");
}

TEST_F(Store, settingsAreKeptPerPlayer)
{
    PlayerId ada = 0;
    {
        ProgressStore store(file(), "Mia", wallClock);
        // This is a copy: changes to it reach the record only through saveSettings, which looks
        // the player up by id.
        Player player = *store.addPlayer("Ada");
        ada = player.id;
        player.fluencyThreshold = 12s;
        player.showClock = false;
        player.checkTimeLimit = false;
        EXPECT_TRUE(store.saveSettings(player));
        // The refused save must leave the 12 s stored just before it in place, which the reopened
        // store below confirms.
        player.fluencyThreshold = 0ms;
        EXPECT_FALSE(store.saveSettings(player)) << "a threshold no answer can meet";
    }
    ProgressStore store(file(), "Mia", wallClock);
    std::vector<Player> players = store.players();
    ASSERT_EQ(players.size(), 2u);
    // The four values set id, name, threshold and showClock; checkTimeLimit is on in a new Player,
    // so it is turned off separately to match what was saved.
    Player expected{ada, "Ada", 12s, false};
    expected.checkTimeLimit = false;
    EXPECT_EQ(players[0], expected);
    EXPECT_EQ(players[1].fluencyThreshold, newPlayerFluencyThreshold);
    EXPECT_TRUE(players[1].showClock);
    EXPECT_TRUE(players[1].checkTimeLimit) << "a new player's check is timed";

    players[0].checkTimeLimit = true;
    ASSERT_TRUE(store.saveSettings(players[0]));
    EXPECT_TRUE(store.players()[0].checkTimeLimit) << "turned on again";
}

// An operation with no tables set has all of them, so it keeps no rows and reads back as unset.
TEST_F(Store, tables_areKeptPerPlayerAndOperation_replacedWhole_andGoWithThePlayer)
{
    Player leo;
    {
        ProgressStore store(file(), "Mia", wallClock);
        leo = *store.addPlayer("Leo");
        // The empty set for add is given to show that it is dropped on saving: the read below must
        // return just divide and multiply.
        leo.tables = {{"multiply", {3, 7, 20}}, {"divide", {2}}, {"add", {}}};
        ASSERT_TRUE(store.saveSettings(leo));
    }
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[1].id;
    EXPECT_EQ(store.players()[0].tables, (decltype(Player::tables){{"divide", {2}}, {"multiply", {3, 7, 20}}}));
    EXPECT_TRUE(store.players()[1].tables.empty()) << "Mia's are her own";

    // The new map shares only multiply with the old one. Divide must vanish and multiply must hold
    // 8 alone, so a save that merged with the stored tables would fail here.
    leo.tables = {{"multiply", {8}}, {"subtract", {5, 6}}};
    ASSERT_TRUE(store.saveSettings(leo));
    EXPECT_EQ(store.players()[0].tables, leo.tables);
    leo.tables.clear();
    ASSERT_TRUE(store.saveSettings(leo));
    EXPECT_TRUE(store.players()[0].tables.empty());

    leo.tables = {{"multiply", {8}}};
    ASSERT_TRUE(store.saveSettings(leo));
    // Leo sorts before Mia, so she is at index 1 here and moves to index 0 once he is removed.
    // Each has one table of one operation by then, which is why a single row remains.
    Player withTables = store.players()[1];
    withTables.tables = {{"add", {4}}};
    ASSERT_TRUE(store.saveSettings(withTables));
    ASSERT_TRUE(store.removePlayer(leo.id));
    EXPECT_EQ(count(file(), "player_tables"), 1) << "only the removed player's tables go";
    EXPECT_EQ(store.players()[0].tables, withTables.tables);
    EXPECT_EQ(store.players()[0].id, mia);
}

TEST_F(Store, aSettingThatCannotBeKept_isRefused_andTheRecordStaysAsItWas)
{
    ProgressStore store(file(), "Mia", wallClock);
    Player kept = store.players()[0];
    kept.tables = {{"multiply", {7}}};
    ASSERT_TRUE(store.saveSettings(kept));
    const std::vector<Player> before = store.players();

    // Every case has one thing wrong and the rest acceptable. Two of them mix a good table with a
    // bad one, 5 with 1 and 7 with 21, so storing the good part before refusing the bad one would
    // be noticed.
    const struct
    {
        const char* what;
        PlayerId id;
        std::chrono::milliseconds threshold;
        std::map<std::string, std::set<int>, std::less<>> tables;
    } cases[] = {
        {"an operation unknown", kept.id, 12s, {{"times", {7}}}},
        {"a sign for an operation", kept.id, 12s, {{"X", {7}}}},
        {"the table of 1", kept.id, 12s, {{"add", {1, 5}}}},
        {"a table above 20", kept.id, 12s, {{"multiply", {7, 21}}}},
        {"a threshold no answer can meet", kept.id, 0ms, {{"add", {5}}}},
        {"a player not in the record", 999, 12s, {{"add", {5}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player changed = kept;
        changed.id = c.id;
        changed.fluencyThreshold = c.threshold;
        // Both switches differ from the kept player as well, so a save that wrote the player's row
        // before it checked the tables would show up in the comparison with the earlier list.
        changed.showClock = false;
        changed.checkTimeLimit = false;
        changed.tables = c.tables;
        EXPECT_FALSE(store.saveSettings(changed));
        EXPECT_EQ(store.players(), before);
        // The one row is the multiply table saved at the start; clearing the old tables before
        // refusing the new ones would leave 0.
        EXPECT_EQ(count(file(), "player_tables"), 1);
    }
    EXPECT_TRUE(store.health().recording);
}

// Whether Help was open comes back through every read the windows, the review and the exports use.
TEST_F(Store, helpedAnswers_comeBackHelpedThroughEveryRead)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    // The last value tells whether Help was open. Each fact has one helped and one unhelped
    // attempt, in opposite order, so a read that dropped the flag or gave one value to the whole
    // fact would not match.
    const std::vector<std::pair<Fact, Attempt>> given{
        {{7, "X", 8, 56}, {0, 800ms, 1000, true}},
        {{7, "X", 8, 56}, {0, 900ms, 2000, false}},
        {{6, "X", 9, 54}, {1, 3000ms, 3000, false}},
        {{6, "X", 9, 54}, {2, notAnsweredRight, 4000, true}},
    };
    store.drillBegan({mia, 500, "multiply", 12, false, DrillKind::Tables});
    for (const auto& [fact, attempt] : given)
        store.answered(fact, attempt);
    store.drillEnded(false, 4s, 3);
    const DrillId drill = store.drills(mia).at(0).id;

    // The reads by fact put 6 X 9 first because the map is sorted, while the reads by answer keep
    // 7 X 8 first, as given. Each fact has only two attempts, so asking for the latest few trims
    // nothing.
    const std::map<Fact, std::vector<Attempt>> byFact{
        {{6, "X", 9, 54}, {given[2].second, given[3].second}},
        {{7, "X", 8, 56}, {given[0].second, given[1].second}},
    };
    std::vector<AnswerRow> rows;
    for (const auto& [fact, attempt] : given)
        rows.push_back({drill, fact, attempt});
    std::vector<AnswerRow> streamed;
    store.forEachAnswer(mia, [&streamed](const AnswerRow& row) { streamed.push_back(row); });

    EXPECT_EQ(store.attempts(mia, "X"), byFact);
    EXPECT_EQ(store.latestAttempts(mia, "X", attemptsForReview), byFact);
    EXPECT_EQ(store.answers(mia), rows);
    EXPECT_EQ(streamed, rows);
    EXPECT_EQ(store.drillAnswers(store.drills(mia)), rows);
}

// The checks' scores read only their drills' answers; the store finds them as a read of every
// answer would, among drills of every kind and another child's check.
TEST_F(Store, drillAnswers_areTheAnswersOfTheDrillsAsked_asEveryAnswerReadFindsThem)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    const PlayerId leo = store.addPlayer("Leo").value().id;
    const auto drill = [&store](PlayerId player, std::int64_t at, DrillKind kind,
                                const std::vector<Attempt>& attempts) {
        store.drillBegan({player, at, "multiply", 12, false, kind});
        for (std::size_t n = 0; n < attempts.size(); ++n) {
            // Runs the first factor through 2 to 12 and round again: answer 0 gives 2, answer 10
            // gives 12 and answer 11 gives 2. A full check of 25 therefore repeats facts, and the
            // repeats must be kept as separate answers.
            const int a = static_cast<int>(n % 11) + 2;
            store.answered({a, "X", 6, a * 6}, attempts[n]);
        }
        store.drillEnded(attempts.size() == 25, 60s, 0);
        // drills() is newest first, so index 0 is the drill just ended. This holds because each
        // player's drills are made with rising start times.
        return store.drills(player).at(0).id;
    };
    const Attempt right{0, 2000ms, 0};
    // A time of notAnsweredRight marks an answer that was not got right, here after one wrong try;
    // noAnswer has the same time with no try at all. Both have to count among the answers of a
    // check but not among its right ones.
    const Attempt wrong{1, notAnsweredRight, 0};
    const Attempt noAnswer{0, notAnsweredRight, 0};
    drill(mia, 1000, DrillKind::Tables, {right, {1, 4000ms, 0}, right});
    const DrillId full = drill(mia, 2000, DrillKind::Check, std::vector<Attempt>(25, right));
    drill(mia, 3000, DrillKind::Practice, {right, right});
    const DrillId leftEarly = drill(mia, 4000, DrillKind::Check, {right, wrong, noAnswer, right, wrong});
    const DrillId leos = drill(leo, 5000, DrillKind::Check, {right, right});

    std::vector<DrillSummary> asked;
    for (const PlayerId player : {mia, leo}) {
        for (const DrillSummary& summary : store.drills(player)) {
            if (summary.id == leftEarly || summary.id == leos || summary.id == full)
                asked.push_back(summary);
        }
    }
    // Each drill's answers oldest first, as a read of every answer finds them.
    const auto byDrill = [](const std::vector<AnswerRow>& rows) {
        std::map<DrillId, std::vector<AnswerRow>> drills;
        for (const AnswerRow& row : rows)
            drills[row.drill].push_back(row);
        return drills;
    };
    const std::vector<AnswerRow> found = store.drillAnswers(asked);
    // The full check has 25 answers, the one left early 5 and Leo's 2, which makes 32. The three
    // answers of the tables drill and the two of the practice were not asked for.
    EXPECT_EQ(found.size(), 32u);
    EXPECT_EQ(byDrill(found), byDrill(store.ProgressRecord::drillAnswers(asked)));
    // Scores come oldest first although drills() is newest first, and hold only Mia's checks out
    // of all her drills. The one left early has right, wrong, none, right, wrong: 2 of 5.
    const std::vector<CheckScore> expected{{full, 2000, 25, 25}, {leftEarly, 4000, 2, 5}};
    EXPECT_EQ(checkScores(store, mia, store.drills(mia)), expected);
}

TEST_F(Store, quotesAndSqlInTextAreKeptAsText)
{
    ProgressStore store(file(), "Mia", wallClock);
    const std::string name = "O'Brien\"); DROP TABLE answers; --";
    const std::optional<Player> player = store.addPlayer(name);
    ASSERT_TRUE(player);
    recordDrill(store, player->id, 1);
    // Mia sorts before the quoted name, so it is at index 1. That the answer can still be counted
    // afterwards shows the text was not run as SQL.
    EXPECT_EQ(store.players()[1].name, name);
    EXPECT_EQ(count(file(), "answers"), 1);
}

TEST_F(Store, anEndedDrillIsInTheFileItself_notOnlyInItsLog)
{
    ProgressStore store(file(), "Mia", wallClock);
    const PlayerId mia = store.players()[0].id;
    store.drillBegan({mia, 1, "add", 10, true, DrillKind::Tables});
    store.answered(factOf(1), {0, 900ms, 2});
    // In write-ahead mode a commit goes to the log first and reaches the main file at a
    // checkpoint. The counts in the lone copy can be 1 only if the end of the drill brought one
    // about.
    store.drillEnded(true, 1s, 0);
    ASSERT_TRUE(store.health().recording); // and written: health waits for the store's writes

    // The file alone, without the log beside it, as a copy taken while the program runs would be.
    const std::string copy = (folder / "copy.sqlite").string();
    std::filesystem::copy_file(file(), copy);
    EXPECT_EQ(count(copy, "answers"), 1);
    EXPECT_EQ(count(copy, "drills WHERE closed = 1"), 1);
}

TEST_F(Store, aRecordWrittenBeforeItWasMarked_isKnownByItsTables_andMarkedOnOpening)
{
    {
        // Builds a record from the first schema step alone and sets its version to 1 by hand. The
        // scope closes this connection before the store opens the file to bring it up to date.
        Database old(file(), Database::Mode::ReadWriteCreate);
        old.execute(schemaSteps()[0]);
        old.execute("INSERT INTO players (name, created_utc_ms) VALUES ('Mia', 1); PRAGMA user_version = 1;");
    }
    ProgressStore store(file(), "Someone Else", wallClock);
    EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::None, {}, file()}));
    ASSERT_EQ(store.players().size(), 1u);
    EXPECT_EQ(store.players()[0].name, "Mia");
    Database db(file(), Database::Mode::ReadOnly);
    Statement mark(db, "PRAGMA application_id");
    ASSERT_TRUE(mark.step());
    EXPECT_EQ(mark.integer(0), static_cast<std::int64_t>(numbrioApplicationId));
}

// A report reads the record and leaves no file beside it that was not there, whether the record
// is closed or a drill is being recorded into it at that moment.
TEST_F(Store, aReadOnlyRun_leavesNothingBehind_andSeesEveryCommittedAnswer)
{
    StoreOptions reading;
    reading.readOnly = true;
    PlayerId mia = 0;
    {
        ProgressStore store(file(), "Mia", wallClock);
        mia = store.players()[0].id;
        recordDrill(store, mia, 5);
    }
    // When its last connection closes, SQLite clears away the log and its index, so a closed
    // record is a single file. The report must leave it that way.
    const std::vector<std::filesystem::path> closed = filesStartingWith("progress");
    ASSERT_EQ(closed.size(), 1u);
    {
        const ProgressStore report(file(), {}, wallClock, reading);
        EXPECT_EQ(report.answers(mia).size(), 5u);
    }
    EXPECT_EQ(filesStartingWith("progress"), closed);

    ProgressStore live(file(), "Mia", wallClock);
    live.drillBegan({mia, 2'000'000, "add", 10, false, DrillKind::Tables});
    live.answered(factOf(1), {0, 900ms, 2'000'100});
    ASSERT_TRUE(live.health().recording); // and written
    // Taken while the live store has the record open, so its log files may be in the list; the
    // report must neither add to them nor remove them when it closes.
    const std::vector<std::filesystem::path> running = filesStartingWith("progress");
    {
        const ProgressStore report(file(), {}, wallClock, reading);
        // A report is not recording, yet it has no fault either: the two parts of the health have
        // to be read apart.
        EXPECT_EQ(report.health(), (RecordHealth{false, RecordFault::None, {}, file()}));
        EXPECT_EQ(report.answers(mia).size(), 6u) << "the answer in the log is read too";
    }
    EXPECT_EQ(filesStartingWith("progress"), running);
    // Writing goes on after the report has closed, which shows that its coming and going did not
    // disturb the live log: 5 + 1 + 1 = 7 answers.
    live.answered(factOf(2), {0, 900ms, 2'000'200});
    EXPECT_TRUE(live.health().recording);
    EXPECT_EQ(live.answers(mia).size(), 7u);
}

// On a network folder the caller asks for the rollback journal: a record in write-ahead mode
// (made on a local disk, then moved) is switched to it, and no log is kept beside it.
TEST_F(Store, theRollbackJournal_leavesOnlyTheFile_andKeepsEveryAnswer)
{
    // The temporary is destroyed at the end of this statement. That matters, because SQLite can
    // leave write-ahead mode only when no other connection has the file open.
    ProgressStore{file(), "Mia", wallClock}; // made in write-ahead mode
    StoreOptions shared;
    shared.journal = Journal::Rollback;
    ProgressStore store(file(), "Mia", wallClock, shared);
    const PlayerId mia = store.players()[0].id;
    store.drillBegan({mia, 1, "add", 10, true, DrillKind::Tables});
    store.answered(factOf(1), {0, 900ms, 2});
    ASSERT_TRUE(store.health().recording); // and written

    EXPECT_EQ(filesStartingWith("progress"), std::vector<std::filesystem::path>{file()});
    EXPECT_EQ(count(file(), "answers"), 1);
    Database db(file(), Database::Mode::ReadOnly);
    Statement journal(db, "PRAGMA journal_mode");
    ASSERT_TRUE(journal.step());
    EXPECT_EQ(journal.text(0), "delete");
}

// The promise of the record: an answer given is on the disk, not only in the system's cache, so
// a power cut keeps it. Each answer's commit syncs its log (or journal), as it is written.
TEST_F(Store, everyAnswerIsSyncedToTheDisk_asItIsCommitted)
{
    for (const Journal journal : {Journal::WriteAheadLog, Journal::Rollback}) {
        SCOPED_TRACE(journal == Journal::WriteAheadLog ? "write-ahead log" : "rollback journal");
        // Each round needs an empty folder, or the second would open the record of the first and
        // not make its own in the mode under test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const SyncCounter counter;
        StoreOptions options;
        options.journal = journal;
        ProgressStore store(file(), "Mia", wallClock, options);
        store.drillBegan({store.players()[0].id, 1, "add", 10, true, DrillKind::Tables});
        for (int n = 1; n <= 3; ++n) {
            // Taken before each answer and compared afterwards with greater than, since one commit
            // may sync more than once. The health call in between makes sure the answer has been
            // committed before the count is read again.
            const int before = SyncCounter::logSyncs();
            store.answered(factOf(n), {0, 900ms, n});
            ASSERT_TRUE(store.health().recording); // and written
            EXPECT_GT(SyncCounter::logSyncs(), before) << "answer " << n;
        }
    }
}

// The drill hands its answer over and goes on: the writing, and any wait for the file, happen on
// the store's own thread, in the order given.
TEST_F(Store, anAnswerDoesNotWaitForTheFile_andIsWrittenOnceTheFileIsFree)
{
    StoreOptions patient;
    // The wait must outlast the time the other connection holds the lock. It is also well over the
    // 1 s allowed below, so an answer that waited on the calling thread would be caught.
    patient.busyTimeout = 3s;
    ProgressStore store(file(), "Mia", wallClock, patient);
    const PlayerId mia = store.players()[0].id;
    store.drillBegan({mia, 1, "add", 10, true, DrillKind::Tables});
    // Makes sure the start of the drill is written before the file is locked, so that only the two
    // answers have to wait.
    ASSERT_TRUE(store.health().recording);
    {
        Database other(file(), Database::Mode::ReadWrite);
        other.execute("BEGIN EXCLUSIVE");
        const auto pressed = std::chrono::steady_clock::now();
        store.answered(factOf(1), {0, 900ms, 2});
        store.answered(factOf(2), {0, 900ms, 3});
        EXPECT_LT(std::chrono::steady_clock::now() - pressed, 1s) << "the drill waited for the file";
        // The lock has to go before health() is asked: health() waits for the writes, and these
        // could not get through while this same thread held the file.
        other.execute("ROLLBACK");
    }
    EXPECT_EQ(store.health(), (RecordHealth{true, RecordFault::None, {}, file()}));
    const std::vector<AnswerRow> answers = store.answers(mia);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].fact, factOf(1));
    EXPECT_EQ(answers[1].fact, factOf(2));
}

// A report opens the file by a URI, where some letters of a folder's name mean something else.
TEST_F(Store, aReadOnlyRun_findsTheRecordInAFolderWithAnyName)
{
    // In a URI # starts the fragment and % an escape, so a path put in unescaped would end before
    // the #. The bytes are copied into a std::string because a u8string has another character
    // type.
    const std::u8string named = (folder / u8"Zoë #1 100% & more").u8string();
    const std::string record = recordPathIn(std::string(named.begin(), named.end()));
    {
        ProgressStore store(record, "Zoë", wallClock);
        recordDrill(store, store.players()[0].id, 2);
    }
    StoreOptions reading;
    reading.readOnly = true;
    const ProgressStore report(record, {}, wallClock, reading);
    EXPECT_EQ(report.health().fault, RecordFault::None);
    ASSERT_EQ(report.players().size(), 1u);
    EXPECT_EQ(report.answers(report.players()[0].id).size(), 2u);
}
