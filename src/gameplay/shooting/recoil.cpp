/*
 * Runs a kick on a clock that Start sets and Advance counts down until it stops itself. Tune comes
 * first, since Start copies its half time.
 */
#include "gameplay/shooting/recoil.h"

#include "engine/core/random.h"

void Recoil::Tune(engine::Vec2 strength, float seconds) {
    mRecoilOffset = strength;
    mRecoilOffsetTime = seconds / 2;
}

void Recoil::Start() {
    mRecoilVelocity = engine::kZero;
    mRecoilOffsetDeltaTime = mRecoilOffsetTime;
    mIsRecoilUpdate = true;
}

void Recoil::Stop() {
    mIsRecoilUpdate = false;
    mRecoilVelocity = engine::kZero;
}

void Recoil::Advance(float seconds) {
    if (!mIsRecoilUpdate) return;

    mRecoilOffsetDeltaTime -= seconds;
    const bool slowing = mRecoilOffsetDeltaTime < 0;
    // At strength 1 over 0.4 s, pitch falls to about -0.2 and is back near 0 at the end.
    mRecoilVelocity.x += mRecoilOffset.y * (slowing ? seconds : -seconds);
    mRecoilVelocity.y = engine::Random::Range(-mRecoilOffset.x, mRecoilOffset.x);
    if (mRecoilOffsetDeltaTime < -mRecoilOffsetTime) Stop();
}
