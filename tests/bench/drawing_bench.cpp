#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "engine/render/smoothing_governor.h"

namespace bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
/// What smoothing may add to a frame, in floors: its filter is two passes over the picture, where the floor is a clear
/// and one pass, and a software driver spends about the same on each pixel of a pass, however dear the world is.
constexpr double kSmoothingFloors = 3;
constexpr Size kUsualSize;
/// A frame as the governor draws it may cost so many floors: at the usual size with the world at full size, and at
/// the phone's size, where the sharpest look that fits a frame's time comes to about that: a frame's 16.7 ms is 6.5 to
/// 7 floors there. The busiest fight at the usual size is the driver's own work on its threads, far more than the
/// game's, and its floors spread by a tenth from run to run: docs/smoothing.md tells what was weighed.
constexpr double kUsualFloors = 10;
constexpr double kBusiestUsualFloors = 11;
constexpr double kPhoneFloors = 6.5;
constexpr double kMostMegabytes = 200;

std::string DriverName() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(name.substr(0, name.find(' ')));
}

bool IsUsual(Size size) {
    return size.width == kUsualSize.width && size.height == kUsualSize.height;
}

}  // namespace

std::string Looks(const std::vector<engine::WorldLook>& looks) {
    std::string shares;
    for (const engine::WorldLook kind : engine::SmoothingGovernor::kLooks) {
        const auto count = std::ranges::count(looks, kind);
        if (count == 0) continue;
        shares += fmt::format("{}{} {} {:.0f} %", shares.empty() ? "" : ", ",
                              kind.scale == 1 ? "full size" : fmt::format("{:.0f} %", kind.scale * 100),
                              kind.smooth ? "smoothed" : "unsmoothed",
                              100.0 * static_cast<double>(count) / static_cast<double>(looks.size()));
    }
    return shares;
}

void MeasureSmoothing(Place place, Size size, bool busiest) {
    constexpr int kStepsEitherSide = 300;
    using enum engine::Smoothing;
    Game game(/*draws=*/true, size);
    const Floor least(size);
    std::vector<Cost> smoothed, plain, governed, floors;
    std::vector<engine::WorldLook> looks;
    game.Enter(place.stage);
    // Each step is drawn in all three ways, the first by turns, and then as the floor, so that what the rest of the
    // machine does weighs on each alike. The governor learns only from the frames that it chose.
    game.Fight([&](const Game::Moment& moment) {
        if (moment.step >= place.step - kStepsEitherSide) {
            for (int turn = 0; turn < 3; ++turn) {
                switch ((moment.step + turn) % 3) {
                    case 0: smoothed.push_back(moment.cost + game.Draw(Always)); break;
                    case 1: plain.push_back(moment.cost + game.Draw(Never)); break;
                    default: {
                        const Cost frame = moment.cost + game.Draw(IfAffordable);
                        governed.push_back(frame);
                        looks.push_back(game.LastLook());
                        game.FrameTook(frame.wall);
                    }
                }
            }
            floors.push_back(least.Draw());
        }
        return moment.step < place.step + kStepsEitherSide;
    });

    const Cost withEdges = Percentile(smoothed, 50), without = Percentile(plain, 50), chosen = Percentile(governed, 50);
    const double floor = Percentile(floors, 50).wall;
    const double ratio = withEdges.wall / without.wall;
    const std::string where =
        fmt::format("stage {} at {:.1f} s, {}x{}", place.stage, place.step / 60.0, size.width, size.height);
    const auto note = [&](const Cost& median, const std::vector<Cost>& frames) {
        return fmt::format("{:.1f} floors; CPU {:.1f}, all threads {:.1f}; 99th percentile {:.1f}; median of {}; {}",
                           median.wall / floor, median.cpu, median.allThreads, Percentile(frames, 99).wall,
                           frames.size(), DriverName());
    };
    const bool usualSize = IsUsual(size);
    Tell("The least frame that fills the screen", floor, "ms", "a clear and a textured quad: the floor");
    // At the phone's size a software driver cannot draw the world smoothed at full size in a frame's time: the
    // governor then draws it another way, and the governed frame has the target.
    const std::string smoothedWhat = fmt::format("Frame, smoothed: {}", where);
    if (usualSize) {
        AtMost(smoothedWhat, withEdges.wall, kFrameMilliseconds, "ms", note(withEdges, smoothed));
    } else {
        Tell(smoothedWhat, withEdges.wall, "ms", note(withEdges, smoothed));
    }
    AtMost(fmt::format("Frame, unsmoothed: {}", where), without.wall, kFrameMilliseconds, "ms", note(without, plain));
    const double governedFloors = !usualSize ? kPhoneFloors : busiest ? kBusiestUsualFloors : kUsualFloors;
    AtMost(fmt::format("Frame, governed: {}", where), chosen.wall / floor, governedFloors, "floors",
           fmt::format("{:.1f} ms; {}", chosen.wall, Looks(looks)));
    AtMost("What smoothing adds", (withEdges.wall - without.wall) / floor, kSmoothingFloors, "floors",
           fmt::format("{:.2f} times the unsmoothed frame; by all threads' CPU {:.2f}", ratio,
                       withEdges.allThreads / without.allThreads));
    AtMost("Memory while drawing it, at its highest", Megabytes("VmHWM"), usualSize ? kMostMegabytes : 300, "MB");
    fmt::print("governed {:.2f} floors\n", chosen.wall / floor);
    fmt::print("ratio {:.2f}\n", ratio);
}

void TakePictures(Place place, Size size, const std::string& prefix) {
    Game game(/*draws=*/true, size);
    game.Enter(place.stage);
    game.Fight([&](const Game::Moment& moment) {
        if (moment.step < place.step) return true;
        game.Picture(prefix + "-smoothed.png", engine::Smoothing::Always);
        game.Picture(prefix + "-unsmoothed.png", engine::Smoothing::Never);
        game.Picture(prefix + "-half.png", engine::WorldLook{true, 0.5f});
        return false;
    });
}

}  // namespace bench
