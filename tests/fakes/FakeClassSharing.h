// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ClassSharing.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// What a FakeClassSharing answers and what it was asked. Shared by the test and the fake, which
// lives on the runner's thread: every field is read and written under `mutex`.
struct SharingScript
{
    // Mutable so that the const get() can lock it too. The mutex is not recursive: a function
    // handed to set() or get() must not call either of them again, or it waits for itself.
    mutable std::mutex mutex;
    std::condition_variable changed;

    // Answers.
    std::string computerUuid = "0b7a6f1e-3c2d-4e5f-8a9b-0c1d2e3f4a5b";
    std::optional<Membership> membership;
    std::optional<ClassList> list;
    std::map<PlayerId, std::string> players;
    JoinResult joinResult = JoinResult::Joined;
    ShareOutcome outcome;
    bool addTeacherAnswer = true;
    bool joinPlayerAnswer = true;
    bool holdShares = false; // each share waits until this is false again

    // Questions.
    std::vector<std::pair<std::string, std::string>> joins; // folder, class name
    int leaves = 0;
    std::vector<std::string> teachersAdded;
    std::vector<std::pair<PlayerId, std::string>> playersJoined;
    int sharesBegun = 0;
    int sharesEnded = 0;
    int mostSharesAtOnce = 0;
    std::set<std::thread::id> threads; // every thread a call was made on

    // Runs `change` under the lock and wakes a share held back.
    template <typename Change> void set(Change change)
    {
        {
            const std::lock_guard lock(mutex);
            change(*this);
        }
        // Notified after the inner block has released the lock, so a woken share can take the
        // mutex straight away.
        changed.notify_all();
    }
    // The plain `auto` return type drops a reference, so the caller gets a copy made while the
    // lock is held. A pointer or iterator into the script would outlive that protection.
    template <typename Read> auto get(Read read) const
    {
        const std::lock_guard lock(mutex);
        return read(*this);
    }
};

class FakeClassSharing final : public ClassSharing
{
    // Defined before the calls that use it, so they know what it returns.
    template <typename Call> auto called(Call call) const
    {
        // Const calls such as membership() may still record here: the shared pointer is const in
        // them, but the script it points to is not.
        const std::lock_guard lock(m_script->mutex);
        m_script->threads.insert(std::this_thread::get_id());
        return call(*m_script);
    }

    std::shared_ptr<SharingScript> m_script;

public:
    explicit FakeClassSharing(std::shared_ptr<SharingScript> script)
        : m_script(std::move(script))
    {}

    std::string computerUuid() const override
    {
        return called([](SharingScript& s) { return s.computerUuid; });
    }
    std::optional<Membership> membership() const override
    {
        return called([](SharingScript& s) { return s.membership; });
    }
    JoinResult join(const std::string& folder, const std::string& className) override
    {
        return called([&](SharingScript& s) {
            s.joins.emplace_back(folder, className);
            // A refused join is still noted in `joins`, but an earlier membership stays as it was.
            // The two successful results differ only in the third value stored: true for Started,
            // false for Joined.
            if (s.joinResult == JoinResult::Joined || s.joinResult == JoinResult::Started)
                s.membership = Membership{folder, "5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f",
                                          s.joinResult == JoinResult::Started, 0, false};
            return s.joinResult;
        });
    }
    void leave() override
    {
        called([](SharingScript& s) {
            ++s.leaves;
            s.membership.reset();
            return 0;
        });
    }
    ShareOutcome share() override
    {
        // Takes the lock itself instead of going through called(), because the wait below has to
        // let go of the mutex while it sleeps. With the lock held throughout, set() could never
        // get in to clear `holdShares`.
        std::unique_lock lock(m_script->mutex);
        SharingScript& s = *m_script;
        s.threads.insert(std::this_thread::get_id());
        ++s.sharesBegun;
        // Begun less ended is the number under way, this one included: with three begun and one
        // ended it is 2. The maximum stays at 1 as long as shares never overlap.
        s.mostSharesAtOnce = std::max(s.mostSharesAtOnce, s.sharesBegun - s.sharesEnded);
        // Tells anyone waiting on `changed` that a share has begun, before it may be held back.
        s.changed.notify_all();
        // The condition is checked before sleeping, so a share that is not held goes straight on.
        // A held one needs both the flag cleared and a notification, which set() gives together.
        s.changed.wait(lock, [&s] { return !s.holdShares; });
        ++s.sharesEnded;
        s.changed.notify_all();
        // Read after the wait, so an outcome set while the share was held back is the one
        // returned.
        return s.outcome;
    }
    std::optional<ClassList> classList() const override
    {
        return called([](SharingScript& s) { return s.list; });
    }
    std::map<PlayerId, std::string> classPlayers() const override
    {
        return called([](SharingScript& s) { return s.players; });
    }
    bool joinPlayer(PlayerId local, const std::string& uuid) override
    {
        // The question is noted whatever the answer; only an accepted one enters `players`, where
        // it replaces an earlier uuid of the same local player. classPlayers() then shows it.
        return called([&](SharingScript& s) {
            s.playersJoined.emplace_back(local, uuid);
            if (s.joinPlayerAnswer)
                s.players[local] = uuid;
            return s.joinPlayerAnswer;
        });
    }
    bool addTeacher(const std::string& uuid) override
    {
        // Leaves `list` alone, so classList() gives the same answer before and after a teacher is
        // added, unless the test changes the list itself.
        return called([&](SharingScript& s) {
            s.teachersAdded.push_back(uuid);
            return s.addTeacherAnswer;
        });
    }
};
