#include "engine/render/smoothing_governor.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// A frame of 1/60 s leaves about this much for drawing.
constexpr float kBudgetMilliseconds = 15;
/// Smoothing comes back only if it leaves this share of the budget free, so that it does not go again at once.
constexpr float kRoomToSpare = 0.2f;
constexpr std::size_t kFramesJudged = 45;
/// While smoothing is off, one frame in so many is smoothed.
constexpr int kTrialEvery = 30;
constexpr std::size_t kTrialsJudged = 9;
/// Smoothing that goes off within so many frames of coming back doubles the wait, up to so many times.
constexpr int kSettledFrames = 60 * 30;
constexpr int kMostTrialRounds = 8;

}  // namespace

bool SmoothingGovernor::Smooth() const {
    return smooth || frame % kTrialEvery == 0;
}

void SmoothingGovernor::Record(float milliseconds, bool smoothed) {
    ++frame;
    if (!smoothed) return;
    recent.push_back(milliseconds);
    if (recent.size() >= (smooth ? kFramesJudged : kTrialsJudged * trials)) Judge();
}

void SmoothingGovernor::Judge() {
    const auto median = recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2);
    std::ranges::nth_element(recent, median);
    const float typical = *median;
    recent.clear();

    const float limit = smooth ? kBudgetMilliseconds : kBudgetMilliseconds * (1 - kRoomToSpare);
    if ((typical <= limit) == smooth) return;
    smooth = !smooth;
    if (smooth) {
        Log::Info("Edges are smoothed again: a smoothed frame takes {:.1f} ms now, within {:.1f}", typical, limit);
    } else {
        trials = frame - lastChange < kSettledFrames ? std::min(trials * 2, kMostTrialRounds) : 1;
        Log::Info("Edges are no longer smoothed: a smoothed frame takes {:.1f} ms, more than {:.1f}", typical, limit);
    }
    lastChange = frame;
}

}  // namespace engine
