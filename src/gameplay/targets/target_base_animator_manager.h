#pragma once

#include "engine/animation/state_behaviour.h"

/// Resets the parameters that all targets' animators share: `PlayAdmission`, `PlayHitBack` and `HitCount`.
class TargetBaseAnimatorManager : public engine::StateBehaviour {
public:
    void OnMachineEnter(engine::Animator& animator) const override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) const override;
};
