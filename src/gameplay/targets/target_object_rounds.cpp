/*
 * Runs a target through the rounds: Activate settles whether it is alive, passes its place on if
 * it is dead, and otherwise starts its monster, control clip and countdown. When the countdown
 * ends it marks the target dead and calls Activate again, so a timeout takes the same hand-over
 * path as a shot. The delayed clip start and the countdown are separate timers, and pausing must
 * hold both. Targets linked by prevTarObj wait until the one before them has handed over.
 */
#include <cmath>

#include "data/common_defines.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_rules.h"

using QV::Data::CommonDefines::IsEmptyString;

namespace {

/// A shorter wait before the control clip counts as none.
constexpr float kLeastStartDelay = 0.01f;

}  // namespace

// The round attribute comes first because it may kill or revive the target, and everything after
// it depends on IsDead.
void TargetObject::Activate() {
    if (!m_objShape) return;
    ApplyRoundAttribute();
    if (IsDead) {
        HandOver();
    } else {
        StartMonster();
    }
    if (m_aniEventCtrl && !IsDead && !prevTarObj) {
        StartControlClip();
        if (Kind() == ObstacleType::Woman && aniPlayer && aniPlayer->IsAnimPause()) aniPlayer->PauseAnimation(1);
    }
    if (IsWait) PlayAnimation(TargetObjAniState::idle);
    IsWait = false;
    StartCountdown();
}

// Shows the target in its waiting pose; the next Activate clears the flag and returns it to idle.
void TargetObject::Wait() {
    IsWait = true;
    IsDead = false;
    Show(true);
    PlayAnimation(TargetObjAniState::wait);
}

void TargetObject::ApplyRoundAttribute() {
    if (AttributeIs(TargetAttribs::ExistByRound)) {
        IsDead = true;
        Show(false);
    } else if (AttributeIs(TargetAttribs::ExistAlways)) {
        // Monsters and bullets that have died stay dead; other lasting targets are revived on
        // every activation.
        if (!IsMonsterOrBullet()) IsDead = false;
        if (!IsDead) Show(true);
    } else if (HasAttribute(TargetAttribs::RebornNextRound)) {
        // A living target is left as it is once its clip has been started, so its life is refilled
        // only on the first activation or after a death.
        if (!IsDead && !animFirstPlay) return;
        IsDead = false;
        m_life = m_targetData->Life;
        Show(true);
    } else if (!isDelayInactiving) {
        Show(!IsDead);
    }
}

void TargetObject::HandOver() {
    if (DiesBy() == DieRule::HandsOver && nextTarObj) {
        // Both links are cut before the next target is activated: this one cannot hand over twice,
        // and the next one would not start its clip with prevTarObj still set.
        const Ref<TargetObject> next = std::exchange(nextTarObj, nullptr);
        next->prevTarObj = nullptr;
        if (next->m_trans) next->m_trans->SetLocalPosition(next->RowPosition());
        next->Activate();
    } else if (DiesBy() == DieRule::Replaced) {
        mTargetMgr->RemoveTree(this);
        if (hasNextObj()) CreateChild(m_targetData->ReID, m_objShapeParent);
    }
}

void TargetObject::StartControlClip() {
    const std::string name = getCtrlAnimName();
    if (name.empty()) return;

    // The exchange makes this branch run from the second call on. A start that is still waiting is
    // resumed; a clip already started just gets its speed set again.
    if (!std::exchange(animFirstPlay, false)) {
        if (HasAttribute(TargetAttribs::RebornNextRound)) AnimUtility::ResetPlay(m_aniEventCtrl, name);
        m_ctrlDelayCall.Resume();
        if (animPlayed) AniEventCtrlPlay(name);
        return;
    }
    AnimUtility::ResetPlay(m_aniEventCtrl, name);
    if (std::abs(m_targetData->CtrlAniStartDelay) < kLeastStartDelay) {
        AniEventCtrlPlay(name);
        return;
    }
    // Holds the clip until the delay has passed. With a delay of 0.5 it starts half a second
    // later, while 0.005 counts as none and starts it at once.
    AnimUtility::SafePause(m_aniEventCtrl);
    m_ctrlDelayCall =
        engine::Tween::Delay(m_objShape, m_targetData->CtrlAniStartDelay, [self = Ref<TargetObject>(this)] {
            if (self) self->DelayPlayEventAnim();
        });
}

void TargetObject::StartCountdown() {
    if (!targetCtrl || !targetCtrl->autoDestoryOnAnimEnd || IsDead) return;
    const float speed = m_targetData->CtrlAniSpeed * animSpeedRatio;
    // Leaves a running or held countdown alone, and avoids dividing by a speed of 0 below.
    if (targetCtrl->destoryTimerEnable || countdownHeld || speed == 0) return;

    // The clip's playing time plus its start delay: 4 seconds at speed 2 with a delay of 1 gives 3
    // seconds.
    originalDestroyTime = GetAniLenth() / speed + m_targetData->CtrlAniStartDelay;
    targetCtrl->DestoryDelay(originalDestroyTime, [self = Ref<TargetObject>(this)] {
        if (!self) return;
        // The battle has heard of one that was shot already.
        if (self->IsDead) self->targetCtrl->OnAutoDestory = nullptr;
        self->IsDead = true;
        self->Activate();
    });
    // A target still waiting for its predecessor gets its time but does not count down; its own
    // Activate after the hand-over sets this again.
    targetCtrl->destoryTimerEnable = !prevTarObj;
}

// The configured file name comes first, then the player's default clip. An empty result means
// there is nothing to play.
std::string TargetObject::getCtrlAnimName() const {
    if (!m_aniEventCtrl) return "";
    if (!IsEmptyString(m_targetData->CtrlAniFileName)) return TargetRules::ClipStateName(m_targetData->CtrlAniFileName);
    return m_aniEventCtrl->DefaultClip() ? TargetRules::ClipStateName(m_aniEventCtrl->DefaultClip()->name) : "";
}

float TargetObject::GetAniLenth() const {
    return m_aniEventCtrl ? m_aniEventCtrl->Length(getCtrlAnimName()) : 0;
}

void TargetObject::AniEventCtrlPlay(std::string_view ctrlAniName) {
    // From here on, speed changes act on the clip directly; before that they are just stored.
    animPlayed = true;
    AnimUtility::SetSpeed(m_aniEventCtrl, ctrlAniName, m_targetData->CtrlAniSpeed * animSpeedRatio);
}

void TargetObject::DelayPlayEventAnim() {
    if (!m_aniEventCtrl) return;
    m_ctrlDelayCall = {};
    AniEventCtrlPlay(getCtrlAnimName());
}

void TargetObject::PauseAnimation() {
    // If the aniPlayer reports that it handled the pause, the control clip and its delayed start
    // are left running.
    if (aniPlayer && aniPlayer->PauseAnimation()) return;
    AnimUtility::SafePause(m_aniEventCtrl);
    m_ctrlDelayCall.Pause();
}

void TargetObject::StopAnimation() {
    if (aniPlayer && aniPlayer->StopAnimation()) return;
    AnimUtility::SafeStop(m_aniHitDeath);
    AnimUtility::SafeStop(m_aniEventCtrl);
}

// Before the clip has started, the ratio is only remembered, and AniEventCtrlPlay applies it at
// the start.
void TargetObject::ChangeAnimationSpeed(float ratio) {
    animSpeedRatio = ratio;
    if (animPlayed) AniEventCtrlPlay(getCtrlAnimName());
}

// Reads the stored ratio, so call it after ChangeAnimationSpeed.
void TargetObject::ChangeDestoryDelay() {
    if (targetCtrl) targetCtrl->OnSpeedChanged(animSpeedRatio, originalDestroyTime, m_targetData->CtrlAniStartDelay);
}

// A factor of 0 freezes the clip and its delayed start, 1 restores normal speed. The factor is not
// stored, so animSpeedRatio survives a pause.
void TargetObject::SetAniPauseOrStart(float pauseFacto) {
    if (animPlayed) {
        AnimUtility::SetSpeed(m_aniEventCtrl, getCtrlAnimName(),
                              animSpeedRatio * m_targetData->CtrlAniSpeed * pauseFacto);
    }
    HoldDelayedStart(pauseFacto == 0);
}

void TargetObject::PauseDelayTarget(bool isPause) {
    HoldDelayedStart(isPause);
    HoldCountdown(isPause);
}

void TargetObject::HoldDelayedStart(bool held) {
    if (held) {
        m_ctrlDelayCall.Pause();
    } else {
        m_ctrlDelayCall.Resume();
    }
}

// Remembers that a countdown was running, so it can be held twice and still resume. Holding a
// running one gives countdownHeld = true with the timer off; releasing swaps them back. If none
// was running, `due` is false and releasing starts nothing.
void TargetObject::HoldCountdown(bool held) {
    if (!targetCtrl) return;
    const bool due = targetCtrl->destoryTimerEnable || countdownHeld;
    countdownHeld = due && held;
    targetCtrl->destoryTimerEnable = due && !held;
}
