#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "framework/component_singletons.h"
#include "framework/coroutine_scheduler.h"

namespace QV::Util {

/// The door back to the main thread. Once a step it runs the queued jobs, then the delayed jobs that are due, then
/// its routines. A job that throws is logged and costs no other job.
///
/// Another thread must not touch a `Ref`: it reaches the queue through `Core::MonoTask`.
class MonoAsyncTask : public MonoSingleton<MonoAsyncTask> {
public:
    /// From any thread. The delay is game time, counted from the last drain. Returns a ticket for withdrawing it.
    int QueueOnMainThread(std::function<void()> job, float delay = 0);
    /// Only a delayed job can be withdrawn. From any thread.
    void RemoveQueueOnMainThread(int ticket);
    void RemoveAllDelayedWork();

    /// The routine's first step comes with the next drain, not inside this call. Main thread only.
    Framework::CoroutineNode addCoroutine(engine::Routine routine) {
        return scheduler.StartCoroutine(std::move(routine));
    }

    void Update() override;

private:
    using Jobs = std::vector<std::function<void()>>;

    struct DelayedQueueItem {
        double time;
        std::function<void()> action;
        int ticket;
    };

    void OnAwake() override;
    Jobs TakeQueued();
    Jobs TakeDue();

    Framework::CoroutineScheduler scheduler;

    std::mutex mutex;
    double mTime = 0;
    int lastTicket = 0;
    Jobs _actions;
    std::vector<DelayedQueueItem> _delayed;
};

}  // namespace QV::Util
