#pragma once

#include <vector>

namespace engine {

/// Decides whether a software driver can afford multisampling, which about doubles the cost of a frame. It judges by
/// the median of many frames, so a single slow one changes nothing, and leaves a wide gap between off and on again.
class SmoothingGovernor {
public:
    bool Smooth() const { return smooth; }
    void Record(float frameMilliseconds);

private:
    std::vector<float> recent;
    bool smooth = true;
};

}  // namespace engine
