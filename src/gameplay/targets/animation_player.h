#pragma once

#include "engine/scene/component.h"
#include "gameplay/targets/target_enums.h"

struct ShootData;
struct ShootResult;
class TargetObject;

/// A target's own reactions to being activated, paused, hit and killed. A template names its one player in
/// `TargetData.shape.aniPlayer`; the defaults leave everything to the target's plain clips.
class AnimationPlayer : public engine::Component {
public:
    /// `hit` and `death` need both records. `wait` calls nothing and gives 0.
    float PlayAnimation(TargetObjAniState state, ShootResult* sr = nullptr, ShootData* data = nullptr, int life = 0);

    /// True: handled, so the target stops none of its own clips.
    virtual bool StopAnimation() { return false; }
    /// True: handled, so the target pauses none of its own clips.
    virtual bool PauseAnimation() { return false; }
    /// Runs at `factor` times its own speed.
    virtual bool PauseAnimation(float /*factor*/) { return false; }

    /// A waiting target was activated.
    virtual float idle() { return 0; }
    virtual float reaction() { return 0; }
    /// A hit that does not kill. `life` is what is left, or 0 for a target that takes no damage.
    virtual float hit(ShootResult& /*sr*/, ShootData& /*data*/, int /*life*/) { return 0; }
    /// The killing hit. Gives the seconds until the target is hidden; 0 leaves it in place.
    virtual float death(ShootResult& /*sr*/, ShootData& /*data*/) { return 0; }

    /// A practice shot scored nothing.
    virtual float MissAction() { return 0; }
    /// A practice shot scored more than 9.
    virtual float CongratulateAction() { return 0; }
    virtual bool IsAnimPause() { return false; }

    /// Set when the target is built: after `OnCreate`, before `Start`.
    engine::Ref<TargetObject> targetObj;
};
