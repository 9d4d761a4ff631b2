// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/Fact.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The record of a child's practice: who plays, every drill and every answer. The rules about it
// (fact status, what a drill row holds) are core code on these plain structs; the store only reads
// and writes rows. The drill reaches the store through DrillRecorder, the windows and reports
// through ProgressRecord.

using PlayerId = std::int64_t;
using DrillId = std::int64_t;

struct Player
{
    PlayerId id = 0;
    std::string name; // 1 to 40 characters
    std::chrono::milliseconds fluencyThreshold = defaultFluencyThreshold;
    bool showClock = true;
    // The tables an adult set for the child, by operation token; none set for an operation means
    // all of its tables (see ChosenTables.h).
    std::map<std::string, std::set<int>, std::less<>> tables = {};
    // The times tables check gives each question a time limit; an adult can turn it off for a
    // child who needs more time.
    bool checkTimeLimit = true;

    bool operator==(const Player&) const = default;
};

// A drill of the tables; a round of facts (Practise These); today's review; the times tables
// check (25 questions against the clock, as a school's check asks them).
enum class DrillKind { Tables, Practice, Review, Check };
// How the record and its exports write a kind: "tables", "practice", "review", "check"; any
// other text reads as tables.
std::string drillKindToken(DrillKind kind);
DrillKind drillKindFromToken(std::string_view token);

// A drill as it begins: who, when, and what was chosen.
struct DrillStart
{
    PlayerId player = 0;
    std::int64_t startedUtcMs = 0; // milliseconds since 1970, UTC
    std::string operation;         // "add", "subtract", "multiply", "divide"
    int topNumber = 0;
    bool inOrder = false;
    DrillKind kind = DrillKind::Tables;

    bool operator==(const DrillStart&) const = default;
};

// Whether the drill's questions came in order: only a drill of the tables, of an operation that
// offers an order, chosen so. Practice rounds and reviews are drawn at random, subtraction and
// division always. The recorder writes this, and readers apply it again to rows written before.
bool wentInOrder(const DrillStart& start);

// A drill as the record holds it once it has ended (or while it is still under way).
struct DrillSummary
{
    DrillId id = 0;
    DrillStart start;
    bool closed = false;   // false: under way, or cut off by a crash
    bool finished = false; // every question answered; false: left early
    std::chrono::milliseconds time{};
    int extraTries = 0;

    bool operator==(const DrillSummary&) const = default;
};

// One question asked, as the record holds it.
struct AnswerRow
{
    DrillId drill = 0;
    Fact fact;
    Attempt attempt;

    bool operator==(const AnswerRow&) const = default;
};

// Where the drill screen's answers go. Each call is kept at once; none of them throws or blocks
// the child for long: a record that cannot be written says so through ProgressRecord's health.
class DrillRecorder
{
public:
    virtual ~DrillRecorder() = default;

    virtual void drillBegan(const DrillStart& start) = 0;
    // A question answered right at last, after `attempt.wrongAnswers` wrong answers; or, as the
    // drill is left, the question showing left unanswered after them (its time notAnsweredRight).
    virtual void answered(const Fact& fact, const Attempt& attempt) = 0;
    // The results are shown: every question answered (`finished`), or the drill was left early.
    virtual void drillEnded(bool finished, std::chrono::milliseconds time, int extraTries) = 0;
};

// A recorder that keeps nothing: the drill before the record is open, and tests that need none.
class NoRecorder final : public DrillRecorder
{
public:
    void drillBegan(const DrillStart&) override {}
    void answered(const Fact&, const Attempt&) override {}
    void drillEnded(bool, std::chrono::milliseconds, int) override {}
};

// The one recorder that keeps nothing, for a drill that is given none.
DrillRecorder& noRecorder();

// Why the record is not being written, if it is not. Each has its own words for the adult.
enum class RecordFault {
    None,
    Missing,     // no record here yet, where it is only read (a report, a CSV)
    Damaged,     // the file could not be read; it was kept aside and a fresh record started
    NotNumbrio,  // the file is another program's; it was kept aside unchanged and a fresh record started
    Newer,       // a newer Numbrio wrote the file; it is left as it is
    Busy,        // another program held the file locked past the wait
    CannotWrite, // the folder cannot be written or the disk is full
};

// A read of the record that failed (a damaged page, a file gone): thrown by ProgressRecord's
// reads, so that a window or a report never shows what it could not read as "not yet asked".
class RecordReadError : public std::runtime_error
{
public:
    explicit RecordReadError(const std::string& what)
        : std::runtime_error(what)
    {}
};

struct RecordHealth
{
    bool recording = true; // false: answers given now are kept nowhere, until the next start
    RecordFault fault = RecordFault::None;
    std::string keptAside; // Damaged: the path the unreadable file was moved to
    std::string file;      // the record's own path

    bool operator==(const RecordHealth&) const = default;
};

// The class a record shares with, as the record knows it: the class's UUID, and which of the
// record's players are its children, with their UUIDs in the class.
struct ClassRoll
{
    std::string classUuid;
    std::map<PlayerId, std::string> children;

    bool operator==(const ClassRoll&) const = default;
};

// What the windows, the reports and the review read of the record, and the players' care.
// A change that cannot be carried out returns false or nothing; the record is left as it was.
// A read that fails throws RecordReadError.
class ProgressRecord
{
public:
    virtual ~ProgressRecord() = default;

    virtual std::vector<Player> players() const = 0; // sorted by name
    virtual std::optional<Player> addPlayer(const std::string& name) = 0;
    virtual bool renamePlayer(PlayerId player, const std::string& name) = 0;
    // Deletes the player with every drill and answer of theirs; the last player stays.
    virtual bool removePlayer(PlayerId player) = 0;
    virtual bool saveSettings(const Player& player) = 0;

    virtual std::vector<DrillSummary> drills(PlayerId player) const = 0; // newest first
    // Every attempt of the player at each fact shown with `sign`, oldest first.
    virtual std::map<Fact, std::vector<Attempt>> attempts(PlayerId player, const std::string& sign) const = 0;
    virtual std::vector<AnswerRow> answers(PlayerId player) const = 0; // oldest first
    // The same answers one at a time, for a reader that need not hold years of them at once. A
    // record that can read them without building the list overrides this.
    virtual void forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const;
    // The answers of `drills` alone, of one player or of several (a class's), each drill's oldest
    // first: a few drills' worth out of years. A record that can find them without reading every
    // answer of each player overrides this.
    virtual std::vector<AnswerRow> drillAnswers(const std::vector<DrillSummary>& drills) const;

    // Each fact's last `perFact` attempts (oldest first): all a status needs. A record that can
    // read them faster than all of them overrides this.
    virtual std::map<Fact, std::vector<Attempt>> latestAttempts(PlayerId player, const std::string& sign,
                                                                std::size_t perFact) const;
    // How many times the player was asked each fact shown with `sign`. A record that can count
    // them without reading them overrides this.
    virtual std::map<Fact, std::int64_t> attemptCounts(PlayerId player, const std::string& sign) const;
    // Each fact answered at `sinceUtcMs` or later: its attempts since then, and up to `before` of
    // its attempts before them (oldest first): all a standing at each answer since then needs. A
    // record that can read them without reading years of answers overrides this.
    virtual std::map<Fact, std::vector<Attempt>> attemptsSince(PlayerId player, const std::string& sign,
                                                               std::int64_t sinceUtcMs, std::size_t before) const;
    // Whether answers are being kept, and if not, why.
    virtual RecordHealth health() const { return {}; }
    // The class the record belongs to; none when it belongs to no class.
    virtual std::optional<ClassRoll> classRoll() const { return std::nullopt; }
};

// The attempts a fact's status is read from: the latest and the two before it.
inline constexpr std::size_t attemptsForStatus = 3;

// factStatus for every fact of `attempts`.
std::map<Fact, FactStatus> factStatuses(const std::map<Fact, std::vector<Attempt>>& attempts,
                                        std::chrono::milliseconds threshold);
