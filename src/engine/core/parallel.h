#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work(i)` for each `i` below `count`, on the calling thread and a few helper threads that sleep in between,
/// and returns once all are done. `work` is called from several threads at once, in no set order, and must not throw;
/// what it hands out in turn is done on its own thread. Calls from several threads take turns.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
