#pragma once

#include "engine/core/math.h"

/// A machine gun's kick: a climb that quickens for half its time and slows for the other half, and a sideways jitter.
class Recoil {
public:
    /// `strength` is the jitter in degrees a step, and the rate at which the climb quickens.
    void Tune(engine::Vec2 strength, float seconds);
    /// A kick that is running starts over.
    void Start();
    void Stop();
    void Advance(float seconds);

    /// Pitch and yaw, in degrees a step.
    engine::Vec3 Velocity() const { return mRecoilVelocity; }

private:
    engine::Vec2 mRecoilOffset{0.2f, 1};
    /// Half the kick's time. The clock runs from there down to its negative.
    float mRecoilOffsetTime = 0;
    float mRecoilOffsetDeltaTime = 0;
    engine::Vec3 mRecoilVelocity;
    bool mIsRecoilUpdate = false;
};
