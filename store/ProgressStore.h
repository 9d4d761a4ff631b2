// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record kept on disk: one SQLite file per user that holds the players, every drill and
// every answer. The drill writes through DrillRecorder, each answer committed as it is given;
// the windows read and care for players through ProgressRecord. Nothing here throws to the
// caller or stops a drill: a file that cannot be written ends recording for the run and says
// why through health(). The file's path comes from the caller; nothing here knows of Qt.

#include "core/ProgressRecord.h"
#include "core/WallClock.h"

#include <chrono>
#include <memory>
#include <string>

class Database;
class Statement;

struct StoreOptions
{
    // How long a write waits for another program that holds the file before recording stops.
    std::chrono::milliseconds busyTimeout{4000};
    // Above 0, the file may grow to this many pages and no further, as on a full disk.
    std::int64_t maxPageCount = 0;
    // Only read the record, as a report does: no file is made, moved or changed, and a missing,
    // unreadable or newer file is no record (health says which).
    bool readOnly = false;
};

// The record's file in `folder` (both UTF-8).
std::string recordPathIn(const std::string& folder);

class ProgressStore final : public DrillRecorder, public ProgressRecord
{
public:
    // Opens the record at `path` (UTF-8), making it and its folder when there is none, with one
    // player called `firstPlayer` in a new record. A file that is not a readable record is moved
    // aside and a fresh one started.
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
    std::map<Fact, std::vector<Attempt>> latestAttempts(PlayerId player, const std::string& sign,
                                                        std::size_t perFact) const override;
    RecordHealth health() const override { return m_health; }

private:
    void open(const std::string& firstPlayer);
    void openForReading();
    // The file as it is, checked; null when it is damaged or from a newer Numbrio (health says).
    std::unique_ptr<Database> openChecked();
    void moveAside();
    void prepare(const std::string& firstPlayer);
    void addFirstPlayer(Database& db, const std::string& name);
    void stopRecording(RecordFault fault);
    template <typename Write> bool write(Write&& write);

    std::string m_path;
    const WallClock& m_wallClock;
    StoreOptions m_options;
    RecordHealth m_health;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Statement> m_insertAnswer; // goes before the connection it was prepared on
    DrillId m_drill = 0;                       // the drill under way; 0 when none is
    PlayerId m_drillPlayer = 0;
};
