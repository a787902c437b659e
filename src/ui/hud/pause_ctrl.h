#pragma once

#include "engine/scene/component.h"

class BaseShootView;

/// What a pause asks of the target-practice view, beyond what every view offers.
class IPausableLevel {
public:
    virtual bool HasTimeLimit() const = 0;
    virtual void SetTimerEnable(bool enable) = 0;
    virtual void PauseTargetCounters(bool isPause) = 0;

protected:
    ~IPausableLevel() = default;
};

/// Holds a target-practice level still while a reward or the weapon panel shows over it.
class PauseCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<PauseCtrl>& schema);

    /// A resume before the first pause does nothing.
    void PauseOrStart(bool isPause);

    void Update() override;
    void Validate() const override;

private:
    void HoldLevel();
    void ReleaseLevel();
    void SetTargetsMoving(bool moving);
    void SetLevelTimer(bool running);

    /// It is an `IPausableLevel` too.
    engine::Ref<BaseShootView> view;

    bool Pause = false;
    bool hasPaused = false;
};
