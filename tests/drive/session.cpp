/*
 * Runs the engine one fixed step at a time for a script and reports on it as JSON. Step and Draw
 * gather times and peak counts in `costs`, which TakeStats hands over and clears, while State
 * describes the present moment. A log listener counts the error lines named through ExpectError,
 * and those counts are taken off the log's total to get the unexpected ones. The listener and the
 * readers share `expected`, so each takes `expectedLock` first.
 */
#include "drive/session.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/background_work.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Picks by rank, without interpolating. Ten samples give index 5 for the median and index 9 for
// p99; the max would be index 10 and is clamped to 9. No samples give zeros.
Json Spread(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        return samples.empty() ? 0 : samples[std::min(samples.size() * percent / 100, samples.size() - 1)];
    };
    return {{"median", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

// The second field of statm is the resident size in pages: 256 pages of 4096 bytes make 1 MB.
double ResidentMegabytes() {
    const std::vector<std::string> pages = engine::Split(engine::Files::Read("/proc/self/statm").value_or(" "), ' ');
    return engine::ParseDouble(pages.at(1)).value_or(0) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Session::Session(const engine::Runtime::Options& options, bool renders) : runtime(options), renders(renders) {
    listener = engine::Log::Listen([this](engine::Log::Level level, std::string_view text) {
        if (level != engine::Log::Level::Error) return;
        const std::scoped_lock lock(expectedLock);
        // The whole text must match. A line that merely contains an expected one still counts as
        // unexpected.
        if (const auto line = expected.find(text); line != expected.end()) ++line->second;
    });
}

Session::~Session() {
    // Background work may still log, so it ends before the listener that points to this session
    // goes.
    engine::BackgroundWork::AwaitAll();
    engine::Log::Unlisten(listener);
}

int Session::UnexpectedErrors() const {
    const std::scoped_lock lock(expectedLock);
    int provoked = 0;
    for (const auto& [line, count] : expected) provoked += count;
    return engine::Log::ErrorCount() - provoked;
}

void Session::ExpectError(std::string text) {
    const std::scoped_lock lock(expectedLock);
    // Naming a line again keeps its count. The count starts at zero, so earlier occurrences stay
    // unexpected.
    expected.try_emplace(std::move(text), 0);
}

void Session::Step(int steps) {
    for (int step = 0; step < steps && !runtime.HasQuit(); ++step) {
        // Waiting here, outside the timed call, keeps the wait out of `stepMs`.
        engine::BackgroundWork::AwaitAll();
        costs.stepMs.push_back(MillisecondsOf([&] { runtime.Step(); }));
        if (renders || statsWanted) Draw();
    }
    engine::BackgroundWork::AwaitAll();
}

void Session::Draw() {
    engine::FrameStats frame;
    const double milliseconds = MillisecondsOf([&] {
        frame = renders ? runtime.Draw() : engine::MeasureFrame();
        // GL queues its commands; finishing them makes the time cover the drawing itself and not
        // just the queueing.
        if (renders) glFinish();
    });
    if (renders) costs.drawMs.push_back(milliseconds);
    costs.drawCalls = std::max(costs.drawCalls, frame.drawCalls);
    costs.triangles = std::max(costs.triangles, frame.triangles);
}

Json Session::State() const {
    Json state = {
        {"frame", engine::Time::Frame()},     {"time", engine::Time::PreciseNow()},
        {"timeScale", engine::Time::Scale()}, {"scene", engine::Scenes::ActiveName()},
        {"errors", UnexpectedErrors()},       {"quit", runtime.HasQuit()},
    };
    // Locked only now, because UnexpectedErrors above takes the same lock, and a std::mutex can't
    // be taken twice by one thread.
    const std::scoped_lock lock(expectedLock);
    if (!expected.empty()) state["expectedErrors"] = expected;
    return state;
}

Json Session::TakeStats() {
    // Without a window nothing may have been measured yet, so the present frame is measured here
    // and even the first call has counts to give.
    if (!renders) Draw();
    statsWanted = true;
    const Costs taken = std::exchange(costs, {});
    return {
        {"objects", engine::World::ObjectCount()},
        {"rssMb", ResidentMegabytes()},
        {"drawCalls", taken.drawCalls},
        {"triangles", taken.triangles},
        {"stepMs", Spread(taken.stepMs)},
        {"drawMs", Spread(taken.drawMs)},
    };
}

}  // namespace drive
