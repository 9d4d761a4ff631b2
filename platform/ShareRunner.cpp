// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShareRunner.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Runs jobs on a ClassSharing in a worker thread and brings their results back to the runner's
// thread. A request such as join or leave is wrapped in a Job and queued; the Worker takes jobs
// from the front, runs each with its mutex released, reads the class state afresh, and posts state
// and result back as one queued call. The queue and the flags are shared under the Worker's mutex,
// while m_state and m_lastOutcome are written only by the posted calls.
ClassState readState(const ClassSharing& sharing)
{
    return {sharing.computerUuid(), sharing.membership(), sharing.classList(), sharing.classPlayers()};
}

} // namespace

// Shared by the runner and its thread, so that a thread left running at exit still has it.
struct ShareRunner::Worker
{
    using Result = std::function<void(ShareRunner&)>;

    struct Queued
    {
        // Tells next to clear shareWaiting when this job is taken.
        bool isShare = false;
        Job job;
    };

    Maker make;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Queued> jobs;
    bool shareWaiting = false; // a share is queued and has not begun: another request joins it
    bool stopping = false;
    bool finished = false;
    ShareRunner* runner = nullptr; // null once the runner has gone: nothing is reported to it then

    void loop();
    std::optional<Job> next();
    // Hands `result` to the runner's thread, unless the runner has gone.
    void report(Result result);
};

void ShareRunner::Worker::loop()
{
    // The maker may return null: then no job is run, and the thread goes straight on to set
    // `finished`, so the destructor need not wait out its time.
    std::unique_ptr<ClassSharing> sharing = make();
    if (sharing) {
        const ClassState first = readState(*sharing);
        report([first](ShareRunner& runner) { runner.received(first); });
        while (const std::optional<Job> job = next()) {
            Result result = (*job)(*sharing);
            // Read after the job and stored before its result runs, so a slot connected to
            // `joined` already finds the new membership in state(). An empty result, as from a
            // share without a class, passes on the state alone.
            const ClassState state = readState(*sharing);
            report([state, result = std::move(result)](ShareRunner& runner) {
                runner.received(state);
                if (result)
                    result(runner);
            });
        }
        sharing.reset(); // its connection closes on the thread that opened it
    }
    // Set under the mutex the destructor waits with, so it cannot miss the wake-up between its
    // test and its wait.
    const std::lock_guard lock(mutex);
    finished = true;
    ended.notify_all();
}

std::optional<ShareRunner::Job> ShareRunner::Worker::next()
{
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
    // Tested before the queue is touched: the destructor empties the queue, and the wait can end
    // with no job in it.
    if (stopping)
        return std::nullopt;
    Queued queued = std::move(jobs.front());
    jobs.pop_front();
    // Cleared when the share is taken, not when it ends. A request made while it runs therefore
    // queues one more, and two further requests join that one.
    if (queued.isShare)
        shareWaiting = false;
    return std::move(queued.job);
}

void ShareRunner::Worker::report(Result result)
{
    // Held until the call is posted. The destructor needs the same mutex to clear `runner`, so the
    // runner cannot go between the test and invokeMethod.
    const std::lock_guard lock(mutex);
    if (!runner)
        return;
    // Queued to the runner's thread; Qt drops it if the runner goes before it is delivered.
    QMetaObject::invokeMethod(
        runner, [to = runner, result = std::move(result)] { result(*to); }, Qt::QueuedConnection);
}

ShareRunner::ShareRunner(Maker make, std::chrono::milliseconds exitWait)
    : m_worker(std::make_shared<Worker>())
    , m_exitWait(exitWait)
{
    // `make` and `runner` are set before the thread starts, because loop calls `make` at once and
    // without the mutex.
    m_worker->make = std::move(make);
    m_worker->runner = this;
    m_thread = std::thread([worker = m_worker] { worker->loop(); });
}

ShareRunner::~ShareRunner()
{
    std::unique_lock lock(m_worker->mutex);
    m_worker->runner = nullptr;
    m_worker->stopping = true;
    m_worker->jobs.clear();
    m_worker->wake.notify_all();
    // The wait lets go of the mutex, so the worker can end its current job and set `finished`.
    // False means the time ran out with the loop still running.
    const bool finished = m_worker->ended.wait_for(lock, m_exitWait, [this] { return m_worker->finished; });
    lock.unlock();
    if (finished)
        m_thread.join();
    else
        m_thread.detach(); // it holds the worker's state itself, and reports to nobody
}

void ShareRunner::share()
{
    {
        const std::lock_guard lock(m_worker->mutex);
        if (m_worker->shareWaiting)
            return;
        m_worker->shareWaiting = true;
        m_worker->jobs.push_back({true, [](ClassSharing& sharing) -> Worker::Result {
                                      // Asked when the share's turn comes, not when it was
                                      // requested: a leave queued earlier has been carried out by
                                      // then.
                                      if (!sharing.membership())
                                          return {};
                                      ShareOutcome outcome = sharing.share();
                                      return [outcome = std::move(outcome)](ShareRunner& runner) {
                                          runner.m_lastOutcome = outcome;
                                          emit runner.shared(outcome);
                                      };
                                  }});
    }
    m_worker->wake.notify_all();
}

void ShareRunner::run(Job job)
{
    {
        const std::lock_guard lock(m_worker->mutex);
        m_worker->jobs.push_back({false, std::move(job)});
    }
    m_worker->wake.notify_all();
}

void ShareRunner::join(const std::string& folder, const std::string& className)
{
    run([folder, className](ClassSharing& sharing) -> Worker::Result {
        const JoinResult result = sharing.join(folder, className);
        return [result](ShareRunner& runner) { emit runner.joined(result); };
    });
}

void ShareRunner::joinIfNone(const std::string& folder)
{
    run([folder](ClassSharing& sharing) -> Worker::Result {
        if (sharing.membership())
            return {};
        // No class name: a folder that holds no class yet is not made one from the command line.
        const JoinResult result = sharing.join(folder, {});
        return [result](ShareRunner& runner) { emit runner.joined(result); };
    });
}

void ShareRunner::leave()
{
    run([](ClassSharing& sharing) -> Worker::Result {
        // Taken before leaving, since `left` has to name the folder. A record that was in no class
        // gives an empty folder, and no signal is emitted.
        const std::optional<Membership> was = sharing.membership();
        sharing.leave();
        return [folder = was ? was->folder : std::string()](ShareRunner& runner) {
            runner.m_lastOutcome.reset();
            if (!folder.empty())
                emit runner.left(folder);
        };
    });
}

void ShareRunner::addTeacher(const std::string& uuid)
{
    run([uuid](ClassSharing& sharing) -> Worker::Result {
        const bool added = sharing.addTeacher(uuid);
        return [added](ShareRunner& runner) { emit runner.teacherAdded(added); };
    });
}

void ShareRunner::joinPlayer(PlayerId local, const std::string& uuid)
{
    run([local, uuid](ClassSharing& sharing) -> Worker::Result {
        const bool joined = sharing.joinPlayer(local, uuid);
        return [joined](ShareRunner& runner) { emit runner.playerJoined(joined); };
    });
}

bool ShareRunner::unreachableUntold()
{
    const bool failed = m_state && m_state->membership && m_state->membership->lastShareFailed;
    if (!failed || m_toldUnreachable)
        return false;
    // Not lowered again, so a second failure in the same run returns false, even with a successful
    // share in between.
    m_toldUnreachable = true;
    return true;
}

void ShareRunner::received(const ClassState& state)
{
    // Each job posts a state, changed or not; equal ones stop here. The first is let through, as
    // m_state starts empty.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
