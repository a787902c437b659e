#pragma once

#include <array>
#include <vector>

#include "engine/render/smoothing.h"

namespace engine {

/// Decides how a software driver draws the world, by what whole frames cost now: its steps, its drawing and its
/// presenting. It prefers, in this order, the world at full size with smoothed edges, at three quarters and at half
/// size with smoothed edges, and at half size unsmoothed; so smoothing stays on wherever a smaller world lets the frame
/// fit. It judges the median of many frames, so a single slow one changes nothing. It steps down when frames no longer
/// fit their time; while it is below the best look, one frame in many is drawn one look better, to learn what that
/// costs now, and it steps back up once such frames fit with room to spare. Each time it steps down soon after it
/// stepped up, it waits twice as long before it tries again. Each change is logged with its reason.
class SmoothingGovernor {
public:
    /// The looks that it chooses among, best first; a frame takes the first while nothing has been measured.
    static constexpr std::array kLooks{WorldLook{true, 1}, WorldLook{true, 0.75f}, WorldLook{true, 0.5f},
                                       WorldLook{false, 0.5f}};
    static constexpr WorldLook kBest = kLooks.front();

    /// How to draw the world in the next frame.
    WorldLook Next() const;
    /// What a whole frame took that was drawn with `look`, and the time that a frame has.
    void Record(float milliseconds, WorldLook look, float budgetMilliseconds);

private:
    /// Judges frames of the look in use.
    void JudgeCurrent(float budgetMilliseconds);
    /// Judges frames of the look above it.
    void JudgeTrials(float budgetMilliseconds);
    void Change(int to, float typical, float limit);

    std::vector<float> current;
    std::vector<float> trials;
    /// Into the list of looks, best first.
    int level = 0;
    int frame = 0;
    int lastRise = -(1 << 20);
    /// Rounds of trials to judge before the look may rise.
    int rounds = 1;
};

}  // namespace engine
