// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Folds the write-ahead log into the record's file on a thread and a connection of its own, soon
// after each commit. A fold first syncs the log, then the file, so an answer reaches the disk
// itself within moments of Enter, and the drill never waits for the disk: the commit on the
// drill's side only appends to the log (synchronous=NORMAL), which a killed program keeps too.
// Folds never block a writer, another program's included; one that cannot finish (a reader
// holds the log, a lock) is left for the next commit.
class Checkpointer
{
public:
    explicit Checkpointer(std::string path);
    ~Checkpointer(); // a fold under way is finished first
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Something was committed: fold it in.
    void committed();

private:
    void run();

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint64_t m_commits = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once everything above is in place
};
