#include "engine/render/smoothing_governor.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr auto& kLooks = SmoothingGovernor::kLooks;
constexpr int kWorst = static_cast<int>(kLooks.size()) - 1;

/// A better look comes back only if it leaves this share of a frame's time free, so that it does not go again at once.
constexpr float kRoomToSpare = 0.2f;
constexpr std::size_t kFramesJudged = 45;
/// While below the best look, one frame in so many is drawn one look better.
constexpr int kTrialEvery = 30;
constexpr std::size_t kTrialsJudged = 9;
/// A step down within so many frames of a step up doubles the wait, up to so many times.
constexpr int kSettledFrames = 60 * 30;
constexpr int kMostTrialRounds = 8;

float Median(std::vector<float>& frames) {
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::ranges::nth_element(frames, middle);
    const float median = *middle;
    frames.clear();
    return median;
}

std::string Describe(WorldLook look) {
    const std::string size = look.scale == 1 ? "at full size" : fmt::format("at {:.0f} %", look.scale * 100);
    return fmt::format("{} with {}", size, look.smooth ? "smoothed edges" : "its edges unsmoothed");
}

}  // namespace

WorldLook SmoothingGovernor::Next() const {
    const bool trial = level > 0 && frame % kTrialEvery == 0;
    return kLooks[trial ? level - 1 : level];
}

void SmoothingGovernor::Record(float milliseconds, WorldLook look, float budgetMilliseconds) {
    ++frame;
    if (look == kLooks[level]) {
        current.push_back(milliseconds);
        if (current.size() >= kFramesJudged) JudgeCurrent(budgetMilliseconds);
    } else if (level > 0 && look == kLooks[level - 1]) {
        trials.push_back(milliseconds);
        if (trials.size() >= kTrialsJudged * rounds) JudgeTrials(budgetMilliseconds);
    }
}

void SmoothingGovernor::JudgeCurrent(float budgetMilliseconds) {
    const float typical = Median(current);
    if (typical <= budgetMilliseconds || level == kWorst) return;
    rounds = frame - lastRise < kSettledFrames ? std::min(rounds * 2, kMostTrialRounds) : 1;
    Change(level + 1, typical, budgetMilliseconds);
}

void SmoothingGovernor::JudgeTrials(float budgetMilliseconds) {
    const float typical = Median(trials);
    const float limit = budgetMilliseconds * (1 - kRoomToSpare);
    if (typical > limit) return;
    lastRise = frame;
    Change(level - 1, typical, limit);
}

void SmoothingGovernor::Change(int to, float typical, float limit) {
    const bool down = to > level;
    level = to;
    current.clear();
    trials.clear();
    if (down) {
        Log::Info("The world is now drawn {}: a frame takes {:.1f} ms, more than {:.1f}", Describe(kLooks[level]),
                  typical, limit);
    } else {
        Log::Info("The world is drawn {} again: such a frame takes {:.1f} ms now, within {:.1f}",
                  Describe(kLooks[level]), typical, limit);
    }
}

}  // namespace engine
