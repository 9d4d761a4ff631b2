// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/class/ClassList.h"
#include "core/record/ProgressRecord.h"
#include "store/ClassShare.h"

#include <map>
#include <optional>
#include <string>

// The calls the windows make of a record's part in a class (the store's ClassShare), behind an
// interface of their own so that a test can script them. Every call may take as long as the
// class folder does to answer: only ShareRunner's worker thread makes them.
class ClassSharing
{
public:
    virtual ~ClassSharing() = default;

    virtual std::string computerUuid() const = 0;
    virtual std::optional<Membership> membership() const = 0;
    virtual JoinResult join(const std::string& folder, const std::string& className) = 0;
    virtual void leave() = 0;
    virtual ShareOutcome share() = 0;
    virtual std::optional<ClassList> classList() const = 0;
    virtual std::map<PlayerId, std::string> classPlayers() const = 0;
    virtual bool joinPlayer(PlayerId local, const std::string& uuid) = 0;
    virtual bool addTeacher(const std::string& uuid) = 0;
};

// What the windows show of the class: read on the worker after each call, and handed to the
// window thread whole, so a window never waits on the folder to show it.
struct ClassState
{
    std::string computerUuid;
    std::optional<Membership> membership;
    std::optional<ClassList> list;
    std::map<PlayerId, std::string> players; // the record's players that are class children

    bool operator==(const ClassState&) const = default;
};
