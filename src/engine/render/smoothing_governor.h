#pragma once

#include <vector>

namespace engine {

/// Decides whether a software driver can afford to smooth edges, by what frames cost now. It judges the median of many
/// frames, so a single slow one changes nothing. Smoothing goes off when the smoothed frame no longer fits its budget;
/// while it is off, one frame in many is smoothed all the same, to learn what that costs now, and smoothing comes back
/// once such frames fit again with room to spare. Each time smoothing goes off soon after it came back, it waits
/// twice as long before it tries again. Each change is logged with its reason.
class SmoothingGovernor {
public:
    /// Whether to smooth the next frame.
    bool Smooth() const;
    /// What the frame took to draw, and whether it was smoothed.
    void Record(float milliseconds, bool smoothed);

private:
    void Judge();

    std::vector<float> recent;
    bool smooth = true;
    int frame = 0;
    int lastChange = -(1 << 20);
    /// Rounds of trials to judge before smoothing may come back.
    int trials = 1;
};

}  // namespace engine
