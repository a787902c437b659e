#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "bench/benchmarks.h"
#include "bench/game.h"

namespace bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
/// At the window's usual size a smoothed frame may cost this much more than a plain one.
constexpr double kSmoothingRatio = 1.3;
constexpr Size kUsualSize;

std::string DriverName() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(name.substr(0, name.find(' ')));
}

}  // namespace

void MeasureSmoothing(Place place, Size size) {
    constexpr int kStepsEitherSide = 300;
    using enum engine::Smoothing;
    Game game(/*draws=*/true, size);
    std::vector<Cost> smoothed, plain;
    game.Enter(place.stage);
    // Each step is drawn in both states, the first by turns, so that what the rest of the machine does weighs on
    // both alike.
    game.Fight([&](const Game::Moment& moment) {
        if (moment.step >= place.step - kStepsEitherSide) {
            const bool smoothFirst = moment.step % 2 == 0;
            const Cost first = moment.cost + game.Draw(smoothFirst ? Always : Never);
            const Cost second = moment.cost + game.Draw(smoothFirst ? Never : Always);
            smoothed.push_back(smoothFirst ? first : second);
            plain.push_back(smoothFirst ? second : first);
        }
        return moment.step < place.step + kStepsEitherSide;
    });

    const Cost withEdges = Percentile(smoothed, 50), without = Percentile(plain, 50);
    const double ratio = withEdges.wall / without.wall;
    const std::string where =
        fmt::format("stage {} at {:.1f} s, {}x{}", place.stage, place.step / 60.0, size.width, size.height);
    const auto note = [&](const Cost& median, const std::vector<Cost>& frames) {
        return fmt::format("CPU {:.1f}, all threads {:.1f}; 99th percentile {:.1f}; median of {}; {}", median.cpu,
                           median.allThreads, Percentile(frames, 99).wall, frames.size(), DriverName());
    };
    const bool usualSize = size.width == kUsualSize.width && size.height == kUsualSize.height;
    AtMost(fmt::format("Frame, smoothed: {}", where), withEdges.wall, kFrameMilliseconds, "ms",
           note(withEdges, smoothed) + (usualSize ? "" : fmt::format("; {:.2f} times unsmoothed", ratio)));
    AtMost(fmt::format("Frame, unsmoothed: {}", where), without.wall, kFrameMilliseconds, "ms", note(without, plain));
    const std::string ratioNote = fmt::format("by all threads' CPU {:.2f}", withEdges.allThreads / without.allThreads);
    if (usualSize) AtMost("Smoothed over unsmoothed", ratio, kSmoothingRatio, "x", ratioNote);
    AtMost("Memory while drawing it, at its highest", Megabytes("VmHWM"), 300, "MB");
    fmt::print("ratio {:.2f}\n", ratio);
}

void TakePictures(Place place, Size size, const std::string& prefix) {
    Game game(/*draws=*/true, size);
    game.Enter(place.stage);
    game.Fight([&](const Game::Moment& moment) {
        if (moment.step < place.step) return true;
        game.Picture(prefix + "-smoothed.png", engine::Smoothing::Always);
        game.Picture(prefix + "-unsmoothed.png", engine::Smoothing::Never);
        return false;
    });
}

}  // namespace bench
