/*
 * Passes jobs to a queue pool whose handler runs each one under a guard, so that an exception does
 * not escape into the pool.
 */
#include "framework/async_task.h"

#include "engine/core/background_work.h"
#include "engine/core/ref.h"
#include "framework/queue_pool.h"
#include "framework/singleton.h"

namespace QV::Util {

struct AsyncTask::Job {
    std::function<void()> run;
    engine::BackgroundWork underWay;
};

AsyncTask& AsyncTask::Instance() {
    return Singleton<AsyncTask>::Instance();
}

AsyncTask::AsyncTask() : queue(std::make_unique<QueuePool<Job>>([](Job& job) { engine::Guarded(nullptr, job.run); })) {}

AsyncTask::~AsyncTask() = default;

bool AsyncTask::RunAsync(std::function<void()> job) {
    // Both the state test and `Enqueue` can refuse the job.
    return queue->State() == QueuePoolState::Eagering && queue->Enqueue({std::move(job), {}});
}

void AsyncTask::Quit() {
    // The request to quit must precede the wait for the worker.
    queue->QuitQueuePool();
    queue->Join();
}

}  // namespace QV::Util
