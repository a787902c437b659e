/*
 * Turns the soldier's state into animator parameters. The action and death states read actionState
 * and dieState on entry and set "StateIndex" once, while the attack state counts its own strikes
 * and times them in OnStay. They hold a reference to the EnemyCtrl, so its fields must be right
 * before a change of state.
 */
#include "combat/monsters/enemy_states.h"

#include "combat/monsters/enemy_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

using engine::Log;
using engine::Time;

namespace {

/// The values of the animator's "StateIndex".
enum StateIndex { kCrouch = 11, kJump = 12, kHeadDeath = 13, kBodyDeath = 14 };

void Show(engine::Ref<engine::Animator> animator, StateIndex index) {
    if (animator) animator->SetInt("StateIndex", index);
}

}  // namespace

void EnemyAttack::Strike() {
    ++repeatIndex;
    untilNextStrike = StateLength();
    if (mAnimator) mAnimator->SetTrigger("Attack");
}

void EnemyAttack::OnStay() {
    // Entering has already struck once, so a repeatCount of 3 leaves two strikes for here. With 0
    // or 1 the first is the only one.
    if (repeatIndex >= enemyCtrl.repeatCount) return;
    untilNextStrike -= Time::Delta();
    if (untilNextStrike <= 0) Strike();
}

void EnemyAttack::OnExit() {
    FSMStateBase::OnExit();
    // The state object is used again, so the next attack must start its count from zero.
    repeatIndex = 0;
    // A trigger that the animator has not used yet would otherwise start an attack after the state
    // has been left.
    if (mAnimator) mAnimator->ResetTrigger("Attack");
}

void EnemyAction::OnEnter(Action callBack) {
    FSMStateBase::OnEnter(std::move(callBack));
    switch (enemyCtrl.actionState) {
        case EnemyCtrl::ActionState::ActionCrouch: return Show(mAnimator, kCrouch);
        case EnemyCtrl::ActionState::ActionJump: return Show(mAnimator, kJump);
        default: return Log::Error("exist error state");
    }
}

void EnemyAction::OnStay() {
    FSMStateBase::OnStay();
    if (enemyCtrl.actionState != EnemyCtrl::ActionState::ActionJump) return;
    const auto body = enemyCtrl.GetTransform();
    // Only the jump moves the node, at Speed units a second along its forward axis; a crouch stays
    // in place.
    body->Translate(body->Forward() * (Speed * Time::Delta()));
}

void EnemyDie::OnEnter(Action callBack) {
    FSMStateBase::OnEnter(std::move(callBack));
    switch (enemyCtrl.dieState) {
        case EnemyCtrl::HitPos::HitBody: return Show(mAnimator, kBodyDeath);
        case EnemyCtrl::HitPos::HitHead: return Show(mAnimator, kHeadDeath);
        case EnemyCtrl::HitPos::None: return Log::Error("shoot data errror");
    }
}
