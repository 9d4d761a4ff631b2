// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs jobs one after another, in the order they were posted, on a thread of its own: the drill
// hands an answer over and goes on while the disk syncs it. The thread starts with the first job.
class WriteQueue
{
public:
    WriteQueue() = default;
    ~WriteQueue(); // every job posted is run first
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // `job` must not throw.
    void post(std::function<void()> job);
    // Returns once every job posted before has run; what they changed is then seen here.
    void flush();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false; // a job is being run
    bool m_stopping = false;
    std::thread m_thread;
};
