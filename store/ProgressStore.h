// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record kept on disk: one SQLite file per user that holds the players, every drill and
// every answer. The drill writes through DrillRecorder, each answer committed and synced to the
// disk as it is given, on a thread of the store's own so that the drill never waits for the disk;
// the windows read and care for players through ProgressRecord. Nothing here throws to the
// caller or stops a drill: a file that cannot be written ends recording for the run and says
// why through health(). A read that fails throws RecordReadError with SQLite's words; health()
// names the file. The file's path comes from the caller; nothing here knows of Qt.

#include "core/record/PlayerName.h"
#include "core/record/ProgressRecord.h"
#include "core/record/WallClock.h"

#include <chrono>
#include <memory>
#include <string>

class Database;
class Statement;
class WriteQueue;

// How a commit reaches the file. The write-ahead log lets a report read while a drill writes,
// but it needs memory shared by the programs on one computer, which a network folder does not
// give: there the rollback journal keeps the record whole instead.
enum class Journal { WriteAheadLog, Rollback };

struct StoreOptions
{
    // How long a write waits for another program that holds the file before recording stops.
    std::chrono::milliseconds busyTimeout{4000};
    // Above 0, the file may grow to this many pages and no further, as on a full disk.
    std::int64_t maxPageCount = 0;
    // Only read the record, as a report does: no file is made, moved or changed, and a missing,
    // unreadable, newer or foreign file is no record (health says which).
    bool readOnly = false;
    // Unicode's tables, for the rule that no two names look alike (core/record/PlayerName.h). With
    // none, names are checked by their form alone and compared as they are spelt.
    const UnicodeText* unicode = nullptr;
    // Rollback where the record's folder is on a network (the caller knows how to tell).
    Journal journal = Journal::WriteAheadLog;
    // The computer's name on its network. A record opened under another name or path than the
    // last time is a copy (a disk image put on a second computer): it takes a computer identity
    // of its own, so that the class never takes the two for one.
    std::string machineName;
};

// The record's file in `folder` (both UTF-8).
std::string recordPathIn(const std::string& folder);

class ProgressStore final : public DrillRecorder, public ProgressRecord
{
public:
    // Opens the record at `path` (UTF-8), making it and its folder when there is none, with one
    // player called `firstPlayer` in a new record. A file that cannot be read, or is another
    // program's, is moved aside unchanged and a fresh one started; a newer Numbrio's file is left
    // as it is and nothing is recorded.
    ProgressStore(const std::string& path, const std::string& firstPlayer, const WallClock& wallClock,
                  StoreOptions options = {});
    ~ProgressStore() override;
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // DrillRecorder
    void drillBegan(const DrillStart& start) override;
    void answered(const Fact& fact, const Attempt& attempt) override;
    void drillEnded(bool finished, std::chrono::milliseconds time, int extraTries) override;

    // ProgressRecord
    std::vector<Player> players() const override;
    std::optional<Player> addPlayer(const std::string& name) override;
    bool renamePlayer(PlayerId player, const std::string& name) override;
    bool removePlayer(PlayerId player) override;
    bool saveSettings(const Player& player) override;
    std::vector<DrillSummary> drills(PlayerId player) const override;
    std::map<Fact, std::vector<Attempt>> attempts(PlayerId player, const std::string& sign) const override;
    std::vector<AnswerRow> answers(PlayerId player) const override;
    void forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const override;
    std::vector<AnswerRow> drillAnswers(const std::vector<DrillSummary>& drills) const override;
    std::map<Fact, std::vector<Attempt>> latestAttempts(PlayerId player, const std::string& sign,
                                                        std::size_t perFact) const override;
    std::map<Fact, std::int64_t> attemptCounts(PlayerId player, const std::string& sign) const override;
    std::map<Fact, std::vector<Attempt>> attemptsSince(PlayerId player, const std::string& sign,
                                                       std::int64_t sinceUtcMs, std::size_t before) const override;
    // Waits for the answers given so far to be written, so it says how their writing went.
    RecordHealth health() const override;
    // As the sharing keeps it: the fact class_uuid, and the players of the class list it took.
    std::optional<ClassRoll> classRoll() const override;

private:
    void open(const std::string& firstPlayer);
    void openForReading();
    // The file as it is, checked; null when it was kept aside or is a newer Numbrio's (health
    // says which). `fresh`: the first file was kept aside, so this one must do.
    std::unique_ptr<Database> openChecked(bool fresh);
    void keepStrayLogAside();
    // Moves the file and the companions SQLite keeps beside it, unchanged, to a name of their own.
    void moveAside(RecordFault why);
    void prepare(const std::string& firstPlayer);
    void addFirstPlayer(Database& db, const std::string& name);
    // This computer's id in `computers`, made anew when the record was copied to another one.
    std::int64_t knowThisComputer(Database& db);
    void stopRecording(RecordFault fault);
    std::optional<PlayerName> keptName(const std::string& typed) const;
    // Whether a player other than `except` has a name with this key.
    bool nameTaken(Database& db, const std::string& key, PlayerId except) const;
    // The column an attempt's help is read from: none in a file older than helpAndTablesVersion.
    std::string helpedColumn() const;
    template <typename Write> bool write(Write&& write);
    template <typename Read> auto read(Read&& read) const;

    std::string m_path;
    const WallClock& m_wallClock;
    StoreOptions m_options;
    RecordHealth m_health;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Statement> m_insertAnswer; // goes before the connection it was prepared on
    int m_version = 0;                         // the file's schema version, as it was opened
    std::int64_t m_computer = 0;               // what this computer's rows carry as their origin
    DrillId m_drill = 0;                       // the drill under way; 0 when none is
    PlayerId m_drillPlayer = 0;
    // Last, so it is the first to go: what is still queued is written with everything above
    // still there. Until a job has run, only its thread touches what the job does; everything
    // else waits for the queue to be empty first.
    std::unique_ptr<WriteQueue> m_queue;
};
