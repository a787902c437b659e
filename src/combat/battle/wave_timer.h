#pragma once

/// Says when a room's next wave is due.
class WaveTimer {
public:
    /// The step for the rest of the battle, once a wave has had to wait for the living to thin out.
    static constexpr float kCrowdedStepSeconds = 5;

    /// With a step of 0 or less no wave is ever due.
    explicit WaveTimer(float stepSeconds = 0) : mChangeRoundTime(stepSeconds) {}

    /// Counts the time; true while the step is over.
    bool Advance(float seconds) {
        if (mChangeRoundTime <= 0) return false;
        mRoundDeltaTime += seconds;
        return mRoundDeltaTime > mChangeRoundTime;
    }

    /// For a wave that is due: true, and the count starts anew, when there is room for it.
    bool Release(int living, int cap) {
        if (living >= cap) {
            mChangeRoundTime = kCrowdedStepSeconds;
            return false;
        }
        mRoundDeltaTime = 0;
        return true;
    }

    /// The wave is cleared: the next one is due with the next `Advance`.
    void Hurry() { mRoundDeltaTime = mChangeRoundTime; }

private:
    float mChangeRoundTime;
    float mRoundDeltaTime = 0;
};
