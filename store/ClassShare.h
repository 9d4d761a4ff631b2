// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record's part in a class: the folder it shares through, and the sharing itself. The class
// folder holds, for each computer, a subfolder named by the computer's UUID with files written
// once under a temporary name, renamed into place and never changed after: small SQLite files of
// answers (and the class list, on a teacher's computer). No database in the folder is ever open
// for writing, so a school share, a synced folder or a USB stick carries them safely.
//
// It opens a connection of its own to the record, so it runs on a thread of its own: a share
// never holds up a drill, which writes through ProgressStore meanwhile. Nothing here throws: a
// folder that cannot be reached is a share that did not reach it, and recording goes on.

#include "core/class/ClassList.h"
#include "core/record/ProgressRecord.h"
#include "core/record/UnicodeText.h"
#include "core/record/WallClock.h"
#include "store/ShareHooks.h"

#include <memory>
#include <optional>
#include <string>

class Database;

struct Membership
{
    std::string folder; // UTF-8, as the adult chose it
    std::string classUuid;
    bool teacher = false;             // this computer may change the class list
    std::int64_t lastSharedUtcMs = 0; // 0: never reached the folder
    bool lastShareFailed = false;     // the latest share could not reach the folder

    bool operator==(const Membership&) const = default;
};

enum class JoinResult {
    Joined,       // the folder held a class: this computer is one of it now
    Started,      // the folder held none: a class was started there, this computer its teacher
    Unreachable,  // the folder could not be read or written
    OtherClass,   // this record already belongs to another class (leave it first)
    NotRecording, // the record itself cannot be written
};

class ClassShare
{
public:
    // The record at `recordPath` (made by ProgressStore), opened on a connection of this
    // object's own. `unicode` tells names that look alike as the record does (see StoreOptions);
    // `hooks` lets a test stop a share at a step, as a kill or a full folder would.
    ClassShare(const std::string& recordPath, const WallClock& wallClock, const UnicodeText* unicode = nullptr,
               ShareHooks hooks = {});
    ~ClassShare();
    ClassShare(const ClassShare&) = delete;
    ClassShare& operator=(const ClassShare&) = delete;

    // This record's computer, as the other computers of a class know it.
    std::string computerUuid() const;
    std::optional<Membership> membership() const;

    // Joins the class in `folder`, or starts one there called `className` when it holds none.
    // The folder must be there already (a stick not plugged in is Unreachable, not made anew).
    // Joining the class the record is in already is Joined again.
    JoinResult join(const std::string& folder, const std::string& className);
    // This computer stops sharing; its record keeps everything it has.
    void leave();

    // Publishes what this computer recorded since the last share, takes in what the others
    // published, and brings the class's children up to date from the list (on a teacher's
    // computer, writes a new list first when its children changed).
    ShareOutcome share();

    // The list as last read from the folder, if any.
    std::optional<ClassList> classList() const;
    // Which of the record's players are the class's children, by their class UUID: as the list
    // last taken in gave them (on the teacher's computer, every child of it, from its first share).
    std::map<PlayerId, std::string> classPlayers() const;
    // An adult says that `local`, a child already on this computer, is the class child `uuid`:
    // from then on their answers from both are one record.
    bool joinPlayer(PlayerId local, const std::string& uuid);
    // On a teacher's computer: the computer `uuid` may change the list too.
    bool addTeacher(const std::string& uuid);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
