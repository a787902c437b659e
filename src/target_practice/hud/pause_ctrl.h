#pragma once

#include "engine/scene/component.h"
#include "gameplay/battle/i_pausable_level.h"

class BaseShootView;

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
    /// Whether the level's clock ran when the pause began.
    bool clockWasRunning = false;
};
