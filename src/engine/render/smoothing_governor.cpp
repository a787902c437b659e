#include "engine/render/smoothing_governor.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kFramesJudged = 45;
constexpr float kTooSlowMilliseconds = 15;
constexpr float kAmpleMilliseconds = 6;

}  // namespace

void SmoothingGovernor::Record(float frameMilliseconds) {
    recent.push_back(frameMilliseconds);
    if (recent.size() < kFramesJudged) return;
    const auto median = recent.begin() + kFramesJudged / 2;
    std::ranges::nth_element(recent, median);
    smooth = *median < (smooth ? kTooSlowMilliseconds : kAmpleMilliseconds);
    recent.clear();
}

}  // namespace engine
