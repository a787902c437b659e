#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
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

}  // namespace

void Log::Write(Level level, std::string_view text) {
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (level == Level::Error) ++errorCount;
    const std::lock_guard lock(mutex);
    if (CurrentSink()) return CurrentSink()(level, text);
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    CurrentSink() = std::move(sink);
}

}  // namespace engine
