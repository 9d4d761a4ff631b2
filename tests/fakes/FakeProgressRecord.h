// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A record in memory with the store's rules: players sorted by name, names of 1 to 40
// characters, the last player kept, a removed player's drills and answers gone with them.
// With `readFault` set, every read throws it as a RecordReadError, as a damaged file's would.
class FakeProgressRecord final : public ProgressRecord
{
public:
    // In the order they were added; players() sorts a copy and leaves this one as it is.
    std::vector<Player> people;
    std::vector<DrillSummary> drillRows; // any order
    std::vector<AnswerRow> answerRows;   // oldest first
    int writes = 0;                      // calls that changed something
    bool refuseSettings = false;         // saveSettings changes nothing and says so, as a full disk would
    RecordHealth shownHealth{true, RecordFault::None, {}, "/home/ada/progress.sqlite"}; // what health() answers
    // What every read throws, as from a damaged page, once `readsLeft` reads have succeeded.
    std::optional<std::string> readFault;
    // Counts down only while `readFault` is set, and is mutable because the reads are const.
    mutable int readsLeft = 0;
    mutable int wholeReads = 0;    // readings of every answer, one at a time
    std::optional<ClassRoll> roll; // the class it belongs to

    // Sets up a player without the name check and without counting a write, unlike addPlayer().
    // The reference points into `people`, so it holds only until a player is next added or
    // removed.
    Player& add(const std::string& name)
    {
        people.push_back({nextId++, name});
        return people.back();
    }

    // The player given here replaces whatever `start` carries. The returned reference lets a test
    // adjust the row, but only until `drillRows` next grows or shrinks.
    DrillSummary& addDrill(PlayerId player, DrillStart start, std::chrono::milliseconds time, bool finished = true)
    {
        start.player = player;
        drillRows.push_back({nextDrill++, start, true, finished, time, 0});
        return drillRows.back();
    }

    // An answer names its drill and not its player, so the drill must be in `drillRows` for
    // answers() to find whose it is. Rows are appended, so call this in order of time.
    void addAnswer(DrillId drill, Fact fact, Attempt attempt) { answerRows.push_back({drill, fact, attempt}); }

    std::vector<Player> players() const override
    {
        read();
        std::vector<Player> sorted = people;
        // Plain string comparison, so capitals come before small letters: "Zoe" sorts ahead of
        // "ada".
        std::sort(sorted.begin(), sorted.end(), [](const Player& a, const Player& b) { return a.name < b.name; });
        return sorted;
    }

    std::optional<Player> addPlayer(const std::string& name) override
    {
        // A refused name uses up no id and counts no write.
        if (!validName(name))
            return std::nullopt;
        ++writes;
        return add(name);
    }

    bool renamePlayer(PlayerId player, const std::string& name) override
    {
        Player* found = find(player);
        if (!found || !validName(name))
            return false;
        found->name = name;
        ++writes;
        return true;
    }

    bool removePlayer(PlayerId player) override
    {
        // Both refusals come before anything is erased: with one player left the size is 1, and an
        // unknown id finds nobody.
        if (people.size() < 2 || !find(player))
            return false;
        std::erase_if(people, [player](const Player& p) { return p.id == player; });
        // The drill ids are gathered before the drills are erased, since they are the only link
        // from an answer to its player. Erasing the drills first would leave the answers behind
        // with no owner.
        std::vector<DrillId> gone;
        for (const DrillSummary& drill : drillRows) {
            if (drill.start.player == player)
                gone.push_back(drill.id);
        }
        std::erase_if(drillRows, [player](const DrillSummary& d) { return d.start.player == player; });
        std::erase_if(answerRows, [&gone](const AnswerRow& row) {
            return std::find(gone.begin(), gone.end(), row.drill) != gone.end();
        });
        ++writes;
        return true;
    }

    bool saveSettings(const Player& player) override
    {
        // Copies the settings alone: a changed name in `player` is ignored here and goes through
        // renamePlayer().
        Player* found = find(player.id);
        if (!found || refuseSettings)
            return false;
        found->fluencyThreshold = player.fluencyThreshold;
        found->showClock = player.showClock;
        found->checkTimeLimit = player.checkTimeLimit;
        found->tables = player.tables;
        ++writes;
        return true;
    }

    std::vector<DrillSummary> drills(PlayerId player) const override
    {
        read();
        std::vector<DrillSummary> theirs;
        for (const DrillSummary& drill : drillRows) {
            if (drill.start.player == player)
                theirs.push_back(drill);
        }
        // Newest first. The stable sort keeps drills that started in the same millisecond in the
        // order they have in `drillRows`.
        std::stable_sort(theirs.begin(), theirs.end(), [](const DrillSummary& a, const DrillSummary& b) {
            return a.start.startedUtcMs > b.start.startedUtcMs;
        });
        return theirs;
    }

    std::map<Fact, std::vector<Attempt>> attempts(PlayerId player, const std::string& sign) const override
    {
        // This call uses up two reads, its own and the one inside answers(). With a fault set and
        // `readsLeft` at 1, the first passes and the second throws, so a test must count 2 for
        // attempts() to succeed.
        read();
        std::map<Fact, std::vector<Attempt>> byFact;
        for (const AnswerRow& row : answers(player)) {
            if (row.fact.sign == sign)
                byFact[row.fact].push_back(row.attempt);
        }
        return byFact;
    }

    std::vector<AnswerRow> answers(PlayerId player) const override
    {
        read();
        std::vector<AnswerRow> theirs;
        for (const AnswerRow& row : answerRows) {
            if (drillOf(row.drill) == player)
                theirs.push_back(row);
        }
        return theirs;
    }

    void forEachAnswer(PlayerId player, const std::function<void(const AnswerRow&)>& take) const override
    {
        // Counted before the reading starts, so one that fails part of the way counts as well.
        ++wholeReads;
        ProgressRecord::forEachAnswer(player, take);
    }

    // Does not go through read(), so it still answers when `readFault` makes the other reads
    // throw.
    RecordHealth health() const override { return shownHealth; }

    std::optional<ClassRoll> classRoll() const override
    {
        read();
        return roll;
    }

private:
    // With a fault set and `readsLeft` at 2, two calls pass and the third throws, as does each one
    // after it until the test changes the fields.
    void read() const
    {
        if (!readFault)
            return;
        if (readsLeft > 0) {
            --readsLeft;
            return;
        }
        throw RecordReadError(*readFault);
    }

    static bool validName(const std::string& name) { return !name.empty() && name.size() <= 40; }

    // Gives a pointer into `people`, or null for an unknown id. Use it at once: adding or removing
    // a player can invalidate it.
    Player* find(PlayerId id)
    {
        const auto at = std::find_if(people.begin(), people.end(), [id](const Player& p) { return p.id == id; });
        return at == people.end() ? nullptr : &*at;
    }

    PlayerId drillOf(DrillId drill) const
    {
        for (const DrillSummary& row : drillRows) {
            if (row.id == drill)
                return row.start.player;
        }
        // Ids from add() start at 1, so an answer whose drill is unknown belongs to none of those
        // players.
        return 0;
    }

    // Only ever goes up, so a removed player's id is not given to the next one: after players 1
    // and 2, removing 2 and adding another gives 3.
    PlayerId nextId = 1;
    DrillId nextDrill = 1;
};
