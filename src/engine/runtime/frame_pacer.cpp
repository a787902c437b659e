#include "engine/runtime/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kStepsPerSecond = 60;
/// A display's beat wavers. Were the debt to hover about a whole step, frames would take 0 and 2 steps by turns;
/// so an interval within this share of a whole number of steps counts as exact.
constexpr double kWaver = 0.04;
constexpr double kRounding = 1e-9;

}  // namespace

int FramePacer::StepsFor(double seconds) {
    const double steps = seconds * kStepsPerSecond;
    const double whole = std::round(steps);
    stepsOwed += whole >= 1 && std::abs(steps - whole) < kWaver ? whole : steps;

    const double due = std::floor(stepsOwed + kRounding);
    stepsOwed -= due;
    return static_cast<int>(std::min<double>(due, kMaxStepsPerFrame));
}

bool FramePacer::DrawAfter(int steps, int frameRate) {
    if (steps == 0) return false;
    picturesOwed += frameRate > 0 ? steps * frameRate / kStepsPerSecond : 1;
    if (picturesOwed + kRounding < 1) return false;
    picturesOwed -= std::floor(picturesOwed + kRounding);
    return true;
}

double FramePacer::SecondsToNextStep() const {
    return (1 - stepsOwed) / kStepsPerSecond;
}

}  // namespace engine
