#pragma once

#include <vector>

namespace engine {

/// A function of time through keys, cubic between them and level outside them.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 without keys.
    float Evaluate(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

}  // namespace engine
