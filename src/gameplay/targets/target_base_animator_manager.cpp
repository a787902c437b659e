/*
 * Clears each play flag once its state is entered, so that one request plays once, and resets both
 * flags and the hit count when the state machine is entered.
 */
#include "gameplay/targets/target_base_animator_manager.h"

#include "engine/animation/animator.h"

void TargetBaseAnimatorManager::OnMachineEnter(engine::Animator& animator) const {
    animator.SetInt("HitCount", 0);
    animator.SetBool("PlayAdmission", false);
    animator.SetBool("PlayHitBack", false);
}

void TargetBaseAnimatorManager::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) const {
    if (state.Is("Admission")) animator.SetBool("PlayAdmission", false);
    if (state.Is("HitBack")) animator.SetBool("PlayHitBack", false);
}
