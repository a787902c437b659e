#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace QV::Util {

enum class QueuePoolState { Working = 1, Eagering = 2 };

/// A queue with a thread of its own, which hands the items to `worker` one at a time. Safe from any thread.
template <class T>
class QueuePool {
public:
    explicit QueuePool(std::function<void(T&)> worker) : worker(std::move(worker)), WorkThread([this] { Run(); }) {}
    /// Waits for the item in hand; the others are dropped.
    ~QueuePool() { QuitQueuePool(); }

    /// False, and nothing is queued, once the pool has been told to stop.
    bool Enqueue(T item) {
        const std::lock_guard lock(_locker);
        if (!Loop) return false;
        Pool.push_back(std::move(item));
        Wake();
        return true;
    }

    /// The thread ends after the item in hand.
    void QuitQueuePool() {
        const std::lock_guard lock(_locker);
        Loop = false;
        Pool.clear();
        Wake();
    }

    /// Waits for the thread to end, after `QuitQueuePool`. On that thread itself it returns at once.
    void Join() {
        if (std::this_thread::get_id() != workThreadId) std::call_once(joined, [this] { WorkThread.join(); });
    }

    /// Drops what is queued, then blocks the caller until the next `Enqueue` or `QuitQueuePool`.
    void ResetQueuePool() {
        std::unique_lock lock(_locker);
        Pool.clear();
        _state = QueuePoolState::Eagering;
        signal.wait(lock, [this, seen = wakeUps] { return wakeUps != seen || !Loop; });
    }

    QueuePoolState State() const { return _state; }

private:
    void Wake() {
        ++wakeUps;
        signal.notify_all();
    }

    /// Blocks; nothing once the pool has been told to stop.
    std::optional<T> Dequeue() {
        std::unique_lock lock(_locker);
        signal.wait(lock, [this] { return !Pool.empty() || !Loop; });
        _state = QueuePoolState::Working;
        if (!Loop) return std::nullopt;
        std::optional<T> item = std::move(Pool.front());
        Pool.pop_front();
        return item;
    }

    void Run() {
        while (std::optional<T> item = Dequeue()) {
            worker(*item);
            _state = QueuePoolState::Eagering;
        }
    }

    std::deque<T> Pool;
    std::mutex _locker;
    std::condition_variable signal;
    unsigned wakeUps = 0;
    bool Loop = true;
    std::function<void(T&)> worker;
    std::atomic<QueuePoolState> _state = QueuePoolState::Eagering;
    std::once_flag joined;
    /// It starts after all that it uses, and is joined before that goes.
    std::jthread WorkThread;
    const std::thread::id workThreadId = WorkThread.get_id();
};

}  // namespace QV::Util
