/*
 * Counts the live holders in one atomic number, on which AwaitAll sleeps until it is zero.
 */
#include "engine/core/background_work.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> held = 0;

}  // namespace

BackgroundWork::BackgroundWork() {
    ++held;
}

BackgroundWork::~BackgroundWork() {
    // Waiters need zero alone, so other changes wake nobody.
    if (--held == 0) held.notify_all();
}

void BackgroundWork::AwaitAll() {
    // New work may have begun by the time the wait returns, so the count is read again.
    for (int count = held; count != 0; count = held) held.wait(count);
}

}  // namespace engine
