/*
 * Brings work to the main thread: callers add jobs under a lock, and Update takes them out under
 * it but runs them after its release, so a job may queue more without a deadlock. What a queued
 * job adds without a delay waits for the next step.
 */
#include "framework/mono_async_task.h"

#include "engine/core/time.h"

namespace QV::Util {

void MonoAsyncTask::OnAwake() {
    HangUnderGlobal();
    mTime = engine::Time::PreciseNow();
}

int MonoAsyncTask::QueueOnMainThread(std::function<void()> job, float delay) {
    constexpr float kShortestDelay = 0.0001f;
    const std::lock_guard lock(mutex);
    ++lastTicket;
    if (delay <= kShortestDelay) {
        _actions.push_back(std::move(job));
    } else {
        // With the last drain at 10.0, a delay of 0.5 falls due at the first step from 10.5 on,
        // less the tolerance.
        _delayed.push_back({mTime + delay - engine::Time::kTolerance, std::move(job), lastTicket});
    }
    return lastTicket;
}

void MonoAsyncTask::RemoveQueueOnMainThread(int ticket) {
    const std::lock_guard lock(mutex);
    std::erase_if(_delayed, [ticket](const DelayedQueueItem& item) { return item.ticket == ticket; });
}

void MonoAsyncTask::RemoveAllDelayedWork() {
    const std::lock_guard lock(mutex);
    _delayed.clear();
}

void MonoAsyncTask::Update() {
    for (const auto& job : TakeQueued()) engine::Guarded(this, job);
    // Comes second because TakeQueued sets the time that TakeDue compares against.
    for (const auto& job : TakeDue()) engine::Guarded(this, job);
    scheduler.UpdateAllCoroutines();
}

MonoAsyncTask::Jobs MonoAsyncTask::TakeQueued() {
    const std::lock_guard lock(mutex);
    mTime = engine::Time::PreciseNow();
    return std::exchange(_actions, {});
}

MonoAsyncTask::Jobs MonoAsyncTask::TakeDue() {
    const auto isDue = [this](const DelayedQueueItem& item) { return item.time <= mTime; };
    const std::lock_guard lock(mutex);
    Jobs due;
    for (DelayedQueueItem& item : _delayed) {
        if (isDue(item)) due.push_back(std::move(item.action));
    }
    // Moving the action out left the item's time intact, so the same test finds the items just
    // taken.
    std::erase_if(_delayed, isDue);
    return due;
}

}  // namespace QV::Util
