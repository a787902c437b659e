/*
 * Collects the engine's log lines as text and counts the errors twice: for the capture itself, and
 * in a process-wide total that outlives it.
 */
#include "support/log_capture.h"

#include <atomic>

#include "engine/core/log.h"

namespace support {
namespace {

std::atomic<int> expectedErrors = 0;

}  // namespace

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor has to take it out of the log.
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex);
        text.append(line) += '\n';
        if (level != engine::Log::Level::Error) return;
        ++errors;
        ++expectedErrors;
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink({});
}

std::string LogCapture::Text() const {
    const std::lock_guard lock(mutex);
    return text;
}

int LogCapture::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

int LogCapture::ExpectedErrors() {
    return expectedErrors;
}

}  // namespace support
