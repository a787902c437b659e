/*
 * Hands each message to the listeners and then to the sink, or to standard error where none is
 * set. One mutex guards both and stays locked while they run, so neither may log or change the
 * registrations from within a call: the mutex is not recursive.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::atomic<int> errorCount = 0;

/// Never destroyed, so that a destructor at exit may still log.
Log::Sink& CurrentSink() {
    static auto& sink = *new Log::Sink;
    return sink;
}

// Ids grow, so the map calls listeners in the order they were added.
std::map<int, Log::Sink>& Listeners() {
    static auto& listeners = *new std::map<int, Log::Sink>;
    return listeners;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (level == Level::Error) ++errorCount;
    const std::lock_guard lock(mutex);
    for (const auto& [id, listener] : Listeners()) listener(level, text);
    if (CurrentSink()) return CurrentSink()(level, text);
    // The text is a view that need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    CurrentSink() = std::move(sink);
}

int Log::Listen(Sink listener) {
    // Raised under the lock, so no two listeners share an id.
    static int lastId = 0;
    const std::lock_guard lock(mutex);
    Listeners().emplace(++lastId, std::move(listener));
    return lastId;
}

void Log::Unlisten(int id) {
    const std::lock_guard lock(mutex);
    Listeners().erase(id);
}

}  // namespace engine
