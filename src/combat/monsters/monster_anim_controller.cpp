/*
 * Drives a monster's animator and forwards the events of its clips. The Play methods choose a
 * state and note its kind, while the walk's effect and sound are kept here until StopMove ends
 * them. Clip events go to the monster's skill controller, and until Monster is set they are
 * ignored, just as they are for the dead.
 */
#include "combat/monsters/monster_anim_controller.h"

#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/targets/target_object.h"

void MonsterAnimController::Describe(engine::Schema<MonsterAnimController>& schema) {
    schema.Field("mAnimator", &MonsterAnimController::mAnimator)
        .Field("strideSpeed", &MonsterAnimController::strideSpeed)
        .Method("SkillEffectEvt", &MonsterAnimController::SkillEffectEvt)
        .Method("SkillSoundEvt", &MonsterAnimController::SkillSoundEvt)
        .Method("SkillAttackEvt", &MonsterAnimController::SkillAttackEvt);
}

void MonsterAnimController::OnCreate() {
    if (!mAnimator) mAnimator = GetComponentInChildren<engine::Animator>();
    // The message ends in the same handler as the clip's attack event, so both obey the same
    // checks.
    Messenger::AddListener(Events::kZombieEmitBullet, this, &MonsterAnimController::SkillAttackEvt);
}

bool MonsterAnimController::Lives() const {
    return Monster && !Monster->IsDead;
}

void MonsterAnimController::Play(const std::string& name) {
    if (mAnimator && !name.empty()) mAnimator->Play(name);
}

bool MonsterAnimController::PlayMove() {
    mCurType = MonsterAnimType::Move;
    if (!mAnimator || !mAnimator->HasClip("Walk")) return false;
    // With a speed of 3 and a stride of 2, "Pace" becomes 1.5. A stride of 0 leaves the parameter
    // alone and avoids the division.
    if (strideSpeed > 0 && Monster) mAnimator->SetFloat("Pace", Monster->MoveSpeed / strideSpeed);
    // A crowd must not march in step; but a zombie's walk carries its attack cue, and so starts at the start.
    mAnimator->Play("Walk", Monster && IsZombie(*Monster) ? 0 : engine::Random::Range(0.0f, 0.5f));
    return true;
}

void MonsterAnimController::PlayAttack(const std::string& animName) {
    if (!mAnimator || animName.empty()) return;
    mCurType = MonsterAnimType::Attack;
    Play(animName);
}

void MonsterAnimController::PlayDeath() {
    mCurType = MonsterAnimType::Death;
    if (!mAnimator) return;
    mAnimator->Play("Death");
    // A pause may have left the speed at 0, and ResumeAction skips the dead, so the speed has to
    // be set here for the clip to run.
    mAnimator->SetSpeed(1);
}

void MonsterAnimController::StopMove() {
    // Emptying both fields makes a second call harmless and lets the next walk attach its effect
    // again.
    engine::Destroy(std::exchange(mMoveEffect, nullptr));
    MonsterEffects::StopSound(std::exchange(mMoveSoundName, {}));
}

void MonsterAnimController::PlayMoveEffect(const std::string& effectName, engine::Ref<engine::Transform> node) {
    if (node && !mMoveEffect) mMoveEffect = MonsterEffects::Attach(effectName, node);
}

void MonsterAnimController::PlayAnimSound(const std::string& soundName) {
    if (soundName.empty() || QV::Sound::SoundManager::Instance().IsPlaying(soundName)) return;
    // The name is kept only if this monster started the sound, so StopMove does not cut off one
    // that was already playing for another.
    if (MonsterEffects::PlaySound(soundName)) mMoveSoundName = soundName;
}

void MonsterAnimController::PauseAction() {
    if (!mAnimator) return;
    // A second pause finds the speed at 0 and must not store that, or ResumeAction would leave the
    // monster frozen.
    if (mAnimator->Speed() > 0) mPreSpeed = mAnimator->Speed();
    mAnimator->SetSpeed(0);
}

void MonsterAnimController::ResumeAction() {
    if (mAnimator && Lives()) mAnimator->SetSpeed(mPreSpeed);
}

void MonsterAnimController::SkillEffectEvt(const std::string& effectName) {
    if (Lives() && Monster->SkillCtrl) Monster->SkillCtrl->PlaySkillEffect(effectName);
}

void MonsterAnimController::SkillSoundEvt(const std::string& soundName) {
    if (!Lives()) return;
    if (Monster->SkillCtrl) {
        Monster->SkillCtrl->PlaySkillSound(soundName);
    } else {
        PlayAnimSound(soundName);
    }
}

void MonsterAnimController::SkillAttackEvt() {
    if (Lives() && Monster->SkillCtrl) Monster->SkillCtrl->EmitBullet();
}
