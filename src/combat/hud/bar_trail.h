#pragma once

#include "engine/core/math.h"

/// The way by which a trailing bar catches up with the bar before it, on whichever clock its owner reads.
class BarTrail {
public:
    void Start(float from, float to, double now) {
        fromValue = from;
        toValue = to;
        started = now;
        running = true;
    }
    bool Running() const { return running; }

    /// The value at `now`. It arrives, and stops running, after half of `timeTaken`.
    float Advance(double now, float timeTaken) {
        const float t = timeTaken > 0 ? static_cast<float>(now - started) * 2 / timeTaken : 1;
        running = t < 1;
        return engine::Lerp(fromValue, toValue, t);
    }

private:
    float fromValue = 0;
    float toValue = 0;
    double started = 0;
    bool running = false;
};
