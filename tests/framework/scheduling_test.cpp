/*
 * Covers work on other threads, the queue that brings jobs back to the main thread, routines, and
 * delayed calls. Jobs leave letters in one string, so a single comparison shows which ran and in
 * what order. The queue is drained while the fixture steps frames, so nothing queued runs before a
 * Step.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/core/background_work.h"
#include "engine/scene/scene.h"
#include "framework/async_task.h"
#include "framework/mono_async_task.h"
#include "framework/timers.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using QV::Util::AsyncTask;
using QV::Util::MonoAsyncTask;

struct Scheduling : support::GameTest {
    // The job holds a pointer to the fixture, so it must run or be dropped before the test ends.
    std::function<void()> Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    MonoAsyncTask* queue = MonoAsyncTask::Instance().Get();
    std::string ran;
};

TEST_F(Scheduling, TheWorkerRefusesWhileBusyOutlivesAnErrorAndHandsBackToTheMainThread) {
    const support::LogCapture log;
    AsyncTask worker;
    // The promises replace sleeping: the first proves that the job is running, the second keeps it
    // running while the refusal is checked.
    std::promise<void> started, mayEnd;
    ASSERT_TRUE(worker.RunAsync([&] {
        started.set_value();
        mayEnd.get_future().wait();
        throw std::runtime_error("bad table");
    }));
    started.get_future().wait();
    EXPECT_FALSE(worker.RunAsync(Note('x')));
    mayEnd.set_value();
    // Waits until the failed job has ended; before that the worker would refuse the next one too.
    engine::BackgroundWork::AwaitAll();
    EXPECT_TRUE(log.Contains("bad table"));

    std::thread::id jobThread, resultThread;
    ASSERT_TRUE(worker.RunAsync([&] {
        jobThread = std::this_thread::get_id();
        queue->QueueOnMainThread([&] { resultThread = std::this_thread::get_id(); });
    }));
    engine::BackgroundWork::AwaitAll();
    Step();
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(resultThread, std::this_thread::get_id());

    worker.Quit();
    EXPECT_FALSE(worker.RunAsync(Note('x')));
    EXPECT_EQ(ran, "");
}

TEST_F(Scheduling, TheWorkerMayBeEndedByItsOwnJobWhileAnotherThreadOffersMore) {
    AsyncTask worker;
    std::promise<bool> acceptedAfterQuit;
    ASSERT_TRUE(worker.RunAsync([&] {
        worker.Quit();
        acceptedAfterQuit.set_value(worker.RunAsync([] {}));
    }));
    // Declared after the worker, so it is stopped and joined before the worker is destroyed.
    const std::jthread other([&](std::stop_token stop) {
        while (!stop.stop_requested()) worker.RunAsync([] {});
    });
    EXPECT_FALSE(acceptedAfterQuit.get_future().get());
    worker.Quit();
    EXPECT_FALSE(worker.RunAsync([] {}));
}

TEST_F(Scheduling, TheQueueLosesNoJobWhileOtherThreadsFillIt) {
    constexpr int kJobs = 2000;
    // A plain int is enough, because the jobs that raise it run on the main thread during Step.
    int done = 0;
    const auto fill = [&](float delay) {
        for (int i = 0; i < kJobs; ++i) queue->QueueOnMainThread([&] { ++done; }, delay);
    };
    {
        const std::jthread now(fill, 0.0f), later(fill, 0.02f);
        // Drains while both threads are still adding. The end of the block joins them, and the
        // later steps collect what is left, including jobs with the 0.02 second delay.
        Step(20);
    }
    Step(3);
    EXPECT_EQ(done, 2 * kJobs);
}

TEST_F(Scheduling, JobsRunInOrderAndOneThatThrowsCostsNoOther) {
    const support::LogCapture log;
    queue->QueueOnMainThread(Note('d'), 0.03f);
    queue->QueueOnMainThread(Note('e'), 0.02f);
    queue->RemoveQueueOnMainThread(queue->QueueOnMainThread(Note('x'), 0.02f));
    // A job queued from within a job waits for the next drain, so 'c' is missing after the first
    // Step.
    queue->QueueOnMainThread([&] { queue->QueueOnMainThread(Note('c')); });
    queue->QueueOnMainThread([] { throw std::runtime_error("broken"); });
    queue->QueueOnMainThread(Note('a'), 0.0001f);
    Step();
    EXPECT_EQ(ran, "a");
    Step();
    // By the second step 'd' and 'e' are both due, and they run in the order they were queued, not
    // by delay.
    EXPECT_EQ(ran, "acde");
    EXPECT_EQ(log.Errors(), 1);
}

// Parameters are taken by value because the coroutine outlives the call and keeps its own copies.
// Negative seconds skip the wait entirely.
engine::Routine NoteAfter(QV::Framework::CoroutineNode other, float seconds, std::function<void()> note) {
    co_await other;
    if (seconds >= 0) co_await engine::Seconds(seconds);
    note();
}

TEST_F(Scheduling, ScheduledRoutinesStartAtTheNextDrainNewestFirstAndCanAwaitEachOther) {
    engine::Time::SetScale(0);
    queue->addCoroutine(NoteAfter({}, -1, Note('b')));
    queue->addCoroutine(NoteAfter({}, -1, Note('a')));
    queue->addCoroutine(NoteAfter({}, 0, Note('c')));
    queue->addCoroutine(NoteAfter(queue->addCoroutine(NoteAfter({}, 0.5f, Note('d'))), -1, Note('e')));
    EXPECT_EQ(ran, "");
    // Newest first, so 'a' precedes 'b'; 'c' comes after its wait of zero. At time scale 0 the
    // half second for 'd' never passes, and 'e' awaits that routine.
    Step(60);
    EXPECT_EQ(ran, "abc");
    engine::Time::SetScale(1);
    Step(31);
    EXPECT_EQ(ran, "abcde");
}

TEST_F(Scheduling, DelayedCallsOutliveTheSceneButNotTheirOwnerOrACancel) {
    const auto owner = engine::Object::Create("Owner");
    kestrix::Game::DelayedCall(Note('b'), 1);
    kestrix::Game::DelayedCall(owner.Get(), Note('x'), 1);
    kestrix::Game::CancelCall(kestrix::Game::DelayedCall(Note('y'), 1));
    kestrix::Game::CancelCall({});
    // Loading the scene destroys the owner, which drops 'x' and lets 'a' run well before the one
    // second of 'b'.
    kestrix::Game::WaitCallUntil([&] { return !owner; }, Note('a'));
    LoadScene("Tests/Buttons");
    StepSeconds(2);
    EXPECT_EQ(ran, "ab");
}

}  // namespace
