// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ClassSharing.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// Runs the class's sharing on a thread of its own, so that a folder on a slow network or a
// USB stick pulled out never holds up a window or a drill. The ClassSharing is made, used and
// destroyed on that thread only. Calls are taken in the order asked, one at a time; shares are
// never run two at once, and any number of requests while one runs make one more after it.
// Every result reaches the window thread through its event queue, as the signals below.
class ShareRunner final : public QObject
{
    Q_OBJECT

public:
    using Maker = std::function<std::unique_ptr<ClassSharing>()>;

    // `make` runs on the worker thread, which starts here. At exit a running call is waited for
    // at most `exitWait`: after that it is left to end on its own, and the store keeps a share
    // cut off by the end of the program safe.
    explicit ShareRunner(Maker make, std::chrono::milliseconds exitWait = std::chrono::seconds(2));
    ~ShareRunner() override;
    ShareRunner(const ShareRunner&) = delete;
    ShareRunner& operator=(const ShareRunner&) = delete;

    // Publishes and imports, when this record belongs to a class.
    void share();
    void join(const std::string& folder, const std::string& className);
    // Joins the class in `folder` unless the record belongs to one already (a class it left is
    // the adult's choice, kept: the caller asks only for a folder the adult did not leave).
    void joinIfNone(const std::string& folder);
    void leave();
    void addTeacher(const std::string& uuid);
    void joinPlayer(PlayerId local, const std::string& uuid);

    // As of the latest call that ended; empty until the first has.
    const std::optional<ClassState>& state() const { return m_state; }
    // The outcome of the latest share this run.
    const std::optional<ShareOutcome>& lastOutcome() const { return m_lastOutcome; }
    // True once a run: the first time it is asked after a share could not reach the class folder.
    bool unreachableUntold();

signals:
    void stateChanged();
    void shared(const ShareOutcome& outcome);
    void joined(JoinResult result);
    void teacherAdded(bool added);
    void playerJoined(bool joined);
    // The record left the class in `folder`.
    void left(const std::string& folder);

private:
    struct Worker;
    using Job = std::function<std::function<void(ShareRunner&)>(ClassSharing&)>;

    void run(Job job);
    void received(const ClassState& state);

    std::shared_ptr<Worker> m_worker;
    std::chrono::milliseconds m_exitWait;
    std::thread m_thread;
    std::optional<ClassState> m_state;
    std::optional<ShareOutcome> m_lastOutcome;
    bool m_toldUnreachable = false;
};
