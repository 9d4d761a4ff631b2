// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShareRunner.h"

#include "fakes/Eventually.h"
#include "fakes/FakeClassSharing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The window thread's event loop, for the length of one test.
std::unique_ptr<QCoreApplication> eventLoop()
{
    // Qt allows one application object at a time. Null means that another owner made it, and this
    // test must not destroy it.
    if (QCoreApplication::instance())
        return nullptr;
    // The application keeps references to argc and argv for as long as it lives, so they are
    // static and not locals of this function.
    static int argc = 1;
    static char name[] = "numbrio_platform_qt_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Runs the event loop for a while: long enough for a call that was wrongly queued to run.
void settle()
{
    // Used to show that nothing more happens, which no condition can signal. Each call costs at
    // least 150 ms, and events keep being handled meanwhile so that a stray result could still
    // arrive.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

Membership inClass()
{
    return {"/srv/class/3B", "5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f", false, 0, false};
}

} // namespace

// Puts a real ShareRunner on top of a fake sharing that follows a script. Test and fake hold the
// script together: the test sets what calls should do and reads what they did through set() and
// get(), while the calls themselves run on the runner's other thread.
class ShareRunnerTest : public testing::Test
{
protected:
    std::unique_ptr<ShareRunner> start(std::chrono::milliseconds exitWait = 2s)
    {
        // The factory holds its own share of the script, so a share still running after the runner
        // is gone can go on using it.
        auto made = std::make_unique<ShareRunner>(
            [script = script] { return std::make_unique<FakeClassSharing>(script); }, exitWait);
        // Once a state has arrived the tests may dereference state() without checking it first.
        EXPECT_TRUE(eventually([&made] { return made->state().has_value(); })) << "the first state arrives";
        return made;
    }

    int sharesBegun() const
    {
        return script->get([](const SharingScript& s) { return s.sharesBegun; });
    }

    // Must exist before a runner starts, since results reach this thread through its event loop.
    // The runners are locals of the tests and so go before it.
    const std::unique_ptr<QCoreApplication> m_application = eventLoop();
    std::shared_ptr<SharingScript> script = std::make_shared<SharingScript>();
};

TEST_F(ShareRunnerTest, requestsDuringAShareMakeExactlyOneMoreAfterIt_neverTwoAtOnce)
{
    script->set([](SharingScript& s) {
        s.membership = inClass();
        // Holds the first share open, so that the three requests below surely fall within it.
        s.holdShares = true;
    });
    const auto runner = start();
    runner->share();
    ASSERT_TRUE(eventually([this] { return sharesBegun() == 1; }));
    for (int i = 0; i < 3; ++i)
        runner->share();
    script->set([](SharingScript& s) { s.holdShares = false; });
    // The held share and one more for the three requests together make 2. Settling afterwards
    // gives a third, if one was queued, the time to show itself.
    ASSERT_TRUE(eventually([this] { return script->get([](const SharingScript& s) { return s.sharesEnded; }) == 2; }));
    settle();
    EXPECT_EQ(sharesBegun(), 2);
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.mostSharesAtOnce; }), 1);

    runner->share(); // the one after is done: a new request shares again
    EXPECT_TRUE(eventually([this] { return sharesBegun() == 3; }));
}

TEST_F(ShareRunnerTest, outcomesReachTheWindowThread_callsAllRunOnOneOtherThread)
{
    const ShareOutcome scripted{true, 4, 7, {{"/srv/class/3B/x/answers-9.sqlite", SkipReason::Newer}}, {"Mia"}, 1234};
    script->set([&scripted](SharingScript& s) {
        s.membership = inClass();
        s.outcome = scripted;
    });
    const auto runner = start();
    std::vector<ShareOutcome> received;
    QThread* receivedOn = nullptr;
    // The handler notes the thread it runs on, because a result delivered straight from the
    // sharing thread would carry the right values and still be wrong for a window.
    QObject::connect(runner.get(), &ShareRunner::shared, runner.get(), [&](const ShareOutcome& outcome) {
        received.push_back(outcome);
        receivedOn = QThread::currentThread();
    });
    runner->share();
    ASSERT_TRUE(eventually([&received] { return !received.empty(); }));
    EXPECT_EQ(received.front(), scripted);
    EXPECT_EQ(runner->lastOutcome(), scripted);
    EXPECT_EQ(receivedOn, QCoreApplication::instance()->thread());
    // The fake noted the thread of the calls it received: exactly one, and not the one this test
    // runs on.
    const auto threads = script->get([](const SharingScript& s) { return s.threads; });
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST_F(ShareRunnerTest, aRecordInNoClassIsNotShared)
{
    // The script is left as it is made, with no membership, so the request below must end without
    // a share and without an outcome.
    const auto runner = start();
    int outcomes = 0;
    QObject::connect(runner.get(), &ShareRunner::shared, runner.get(), [&outcomes] { ++outcomes; });
    runner->share();
    settle();
    EXPECT_EQ(sharesBegun(), 0);
    EXPECT_EQ(outcomes, 0);
}

TEST_F(ShareRunnerTest, exitWaitsForARunningShareOnlyBriefly)
{
    script->set([](SharingScript& s) {
        s.membership = inClass();
        s.holdShares = true;
    });
    auto runner = start(200ms);
    runner->share();
    runner->share(); // waiting behind it: dropped at exit
    // Destroying the runner before the first share has begun would measure an idle exit.
    ASSERT_TRUE(eventually([this] { return sharesBegun() == 1; }));
    QElapsedTimer timer;
    timer.start();
    // The destructor is what is timed: it waits up to the exit wait for the running share and then
    // returns without it.
    runner.reset();
    // The wait asked for is 200 ms. The bounds of 150 and 1500 leave room for coarse timers and a
    // busy machine while still catching no wait at all or one without end.
    EXPECT_LT(timer.elapsed(), 1500) << "a share that does not end holds up the exit no longer than asked";
    EXPECT_GE(timer.elapsed(), 150) << "a running share is given its time";

    // Releasing the hold lets the abandoned share finish before the test does. The count of shares
    // begun stays at 1, because the request that waited behind it was dropped with the runner.
    script->set([](SharingScript& s) { s.holdShares = false; }); // the share left behind ends alone
    EXPECT_TRUE(eventually([this] { return script->get([](const SharingScript& s) { return s.sharesEnded; }) == 1; }));
    settle();
    EXPECT_EQ(sharesBegun(), 1);
}

TEST_F(ShareRunnerTest, anIdleRunnerEndsAtOnce)
{
    // The exit wait of 5 seconds is an upper limit and not a delay: with nothing running, the
    // runner must be gone in under one.
    auto runner = start(5s);
    QElapsedTimer timer;
    timer.start();
    runner.reset();
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(ShareRunnerTest, eachCallsResultArrivesAfterTheStateItLeft)
{
    const auto runner = start();
    std::vector<std::string> heard;
    // The handler reads state() while the signal is being delivered, so it records whether the new
    // state was already in place: "in class 1" and not "in class 0".
    QObject::connect(runner.get(), &ShareRunner::joined, runner.get(), [&](JoinResult result) {
        heard.push_back("joined " + std::to_string(static_cast<int>(result)) + " in class " +
                        std::to_string(runner->state()->membership.has_value()));
    });
    QObject::connect(runner.get(), &ShareRunner::teacherAdded, runner.get(),
                     [&](bool added) { heard.push_back("teacher " + std::to_string(added)); });
    QObject::connect(runner.get(), &ShareRunner::playerJoined, runner.get(), [&](bool joined) {
        // at() throws when the state has no entry for player 3, so a result ahead of its state
        // cannot pass unnoticed.
        heard.push_back("player " + std::to_string(joined) + " " + runner->state()->players.at(3));
    });

    script->set([](SharingScript& s) { s.joinResult = JoinResult::Started; });
    // The three calls are made without waiting in between. The list must then hold their results
    // in the order of the calls.
    runner->join("/srv/class/3B", "3B");
    runner->addTeacher("7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6");
    runner->joinPlayer(3, "1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d");
    ASSERT_TRUE(eventually([&heard] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"joined " + std::to_string(static_cast<int>(JoinResult::Started)) +
                                                   " in class 1",
                                               "teacher 1", "player 1 1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d"}));
    EXPECT_TRUE(runner->state()->membership->teacher);

    // Once the class is left the state has no membership to ask, so the signal itself has to carry
    // the folder.
    std::vector<std::string> leftFolders;
    QObject::connect(runner.get(), &ShareRunner::left, runner.get(),
                     [&leftFolders](const std::string& folder) { leftFolders.push_back(folder); });
    runner->leave();
    ASSERT_TRUE(eventually([&leftFolders] { return !leftFolders.empty(); }));
    EXPECT_FALSE(runner->state()->membership);
    EXPECT_EQ(leftFolders, std::vector<std::string>{"/srv/class/3B"}) << "the folder it was in";
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.leaves; }), 1);
}

TEST_F(ShareRunnerTest, joiningFromTheCommandLineLeavesAClassAlreadyJoinedAndStartsNone)
{
    struct Case
    {
        std::optional<Membership> before;
        std::vector<std::pair<std::string, std::string>> joins;
    };
    const Case cases[] = {
        {std::nullopt, {{"/srv/class/4A", ""}}}, // no class name: nothing is started
        {inClass(), {}},
    };
    for (const Case& c : cases) {
        // Replaced before start(), because the factory made there takes the script the fixture
        // holds at that moment.
        script = std::make_shared<SharingScript>();
        script->set([&c](SharingScript& s) { s.membership = c.before; });
        const auto runner = start();
        runner->joinIfNone("/srv/class/4A");
        runner->share(); // after the join: its end is seen once this one has run
        // For a record already in a class the membership is there from the start, so only the
        // outcome of the later share shows that the join request has been dealt with.
        ASSERT_TRUE(eventually([&] { return runner->state()->membership.has_value() && runner->lastOutcome(); }));
        EXPECT_EQ(script->get([](const SharingScript& s) { return s.joins; }), c.joins);
    }
}
