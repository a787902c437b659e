/*
 * Blends the two keys around a time with cubic Hermite weights.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Keys at the same time would divide by zero.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, 0, slope}, {toTime, toValue, slope, 0}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the span below is above zero and the last of several keys at one time
    // wins.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    // Linear from 0 at time 0 to 4 at time 2 has slope 2; at time 1 the halves give 0.5 and 1.5,
    // so 2.
    return rest * rest * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - rest * span * b.inSlope);
}

}  // namespace engine
