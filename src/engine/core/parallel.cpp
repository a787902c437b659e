/*
 * Spreads a batch of indices over the calling thread and a lasting set of sleeping helpers. A
 * batch is published under a mutex with a new generation number, which wakes the helpers; all
 * threads then draw indices from one atomic counter. The caller returns only after every helper
 * has checked in, since the batch points at the caller's own function object.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Work handed out between frames is short: a few helpers wake sooner than many, and leave the other cores to the
/// graphics driver's threads.
constexpr unsigned kMostHelpers = 4;

/// Work handed out from within work is done where it is asked for.
thread_local bool working = false;

class Helpers {
public:
    Helpers() {
        const unsigned cores = std::thread::hardware_concurrency();
        // Leaves a core for the caller: 4 cores give 3 helpers, 16 give 4. An unknown count reads
        // as 0 and gives none.
        const unsigned count = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }

    ~Helpers() {
        {
            // Set under the lock, so that a helper about to sleep cannot miss the wake-up.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Joins the threads while the mutex and conditions they use still exist.
        threads.clear();
    }

    void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
        const std::lock_guard turn(running);
        {
            const std::lock_guard lock(mutex);
            batch = &work;
            batchSize = count;
            next = 0;
            // Counts all helpers, even those that wake too late to get an index, so none can carry
            // an old batch into the next one.
            busy = threads.size();
            ++generation;
        }
        wake.notify_all();
        Take(work, count);
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return busy == 0; });
    }

    bool Any() const { return !threads.empty(); }

private:
    void Take(const std::function<void(std::size_t)>& work, std::size_t count) {
        // Each thread overshoots once: 3 items and 5 threads leave `next` at 8, until the next Run
        // resets it.
        for (std::size_t i = next++; i < count; i = next++) work(i);
    }

    void Serve() {
        working = true;
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping) return;
            seen = generation;
            const std::function<void(std::size_t)>& work = *batch;
            const std::size_t count = batchSize;
            lock.unlock();
            Take(work, count);
            lock.lock();
            // Decrementing under the lock also makes the helper's writes visible to the waiting
            // caller.
            if (--busy == 0) done.notify_one();
        }
    }

    std::mutex running;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(std::size_t)>* batch = nullptr;
    std::size_t batchSize = 0;
    std::atomic<std::size_t> next = 0;
    std::size_t busy = 0;
    std::uint64_t generation = 0;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    static Helpers helpers;
    if (count <= 1 || working || !helpers.Any()) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    // Without this a nested call from `work` would lock `running` again on the same thread.
    working = true;
    helpers.Run(count, work);
    working = false;
}

}  // namespace engine
