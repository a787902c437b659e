#pragma once

/// What a pause asks of the target-practice view, beyond what every view offers: the quit dialog and the pause
/// control hold a level through it.
class IPausableLevel {
public:
    virtual bool HasTimeLimit() const = 0;
    /// Whether the level's clock runs; it starts when the start countdown ends.
    virtual bool TimerEnabled() const = 0;
    virtual void SetTimerEnable(bool enable) = 0;
    virtual void PauseTargetCounters(bool isPause) = 0;

protected:
    ~IPausableLevel() = default;
};
