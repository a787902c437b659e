/*
 * Shows how a figure reacts to being hit, killed, cheered or stung, through effects, sounds, its
 * animator and its ragdoll. The action methods set a trigger and usually `state`; UpdateAnimation
 * then reads `state` each frame and leads the figure from a finished reaction back to its base
 * action. That return needs an override controller, so SetTargetOverrideAnim has to come first.
 * The life count is not kept here: hit is told it, and death is a separate call.
 */
#include "gameplay/targets/target_explod_effect.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/timers.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/exploding_fruit.h"
#include "gameplay/targets/ragdoll_manager.h"

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kHandled = 10;
constexpr float kRagdollPush = 100;
constexpr float kLoopFadeShare = 0.02f;
constexpr const char* kBaseAction = "baseAction";
/// Clips that carry the figure about: reactions would tear it from its way.
constexpr std::string_view kMovingClips[] = {
    "Walk", "turn", "Right_shift", "Left_shift", "jump", "Front_somersault", "Carry", "Prone_dive", "Forklift"};

}  // namespace

void TargetExplodEffect::Describe(engine::Schema<TargetExplodEffect>& schema) {
    schema.Field("HitEffect", &TargetExplodEffect::HitEffect)
        .Field("BreakEffect", &TargetExplodEffect::BreakEffect)
        .Field("DeadEffect", &TargetExplodEffect::DeadEffect)
        .Field("RootRigibody", &TargetExplodEffect::RootRigibody)
        .Field("UnderShield", &TargetExplodEffect::UnderShield)
        .Field("MaterialShield", &TargetExplodEffect::MaterialShield)
        .Field("SpeedOnOff", &TargetExplodEffect::SpeedOnOff)
        .Field("SpeedOffset", &TargetExplodEffect::SpeedOffset)
        .Field("EffectZoffset", &TargetExplodEffect::EffectZoffset)
        .Field("ShieldShowTime", &TargetExplodEffect::ShieldShowTime)
        .Field("RagdollMgr", &TargetExplodEffect::RagdollMgr)
        .Field("TargetMountGroup", &TargetExplodEffect::TargetMountGroup)
        .Field("IsReborn", &TargetExplodEffect::IsReborn)
        .Field("bodyUp", &TargetExplodEffect::bodyUp)
        .Field("bodyDown", &TargetExplodEffect::bodyDown)
        .Field("bodyLeft", &TargetExplodEffect::bodyLeft)
        .Field("bodyRight", &TargetExplodEffect::bodyRight)
        .Field("head", &TargetExplodEffect::head)
        .Field("BeePos", &TargetExplodEffect::BeePos)
        .Field("HappySounds", &TargetExplodEffect::HappySounds)
        .Field("HitSound", &TargetExplodEffect::HitSound)
        .Field("DeathSound", &TargetExplodEffect::DeathSound);
}

// Fetches the animator on first need and tries again as long as there is none. The other methods
// use `anim` directly, but only after this call has returned one.
Ref<engine::Animator> TargetExplodEffect::GetAnimator() {
    if (!anim && RagdollMgr) anim = RagdollMgr->GetAnimator();
    return anim;
}

void TargetExplodEffect::Start() {
    if (!RagdollMgr) return;
    // Root motion is off while physics moves the bones, and comes back once the figure lies still
    // under its animator.
    RagdollMgr->OnHit = [this] {
        if (GetAnimator()) anim->SetRootMotion(false);
    };
    RagdollMgr->OnLast = [this] {
        if (GetAnimator()) anim->SetRootMotion(true);
    };
    RagdollMgr->OnStartTransition = [this] { ChooseGetUp(); };
}

void TargetExplodEffect::ChooseGetUp() {
    if (!IsReborn || !RagdollMgr->IsFullRagdoll() || !head || !bodyUp || !bodyDown || !bodyLeft || !bodyRight) return;
    const Vec3 at = head->Position();
    const float up = engine::Distance(at, bodyUp->Position()), down = engine::Distance(at, bodyDown->Position());
    const float left = engine::Distance(at, bodyLeft->Position()), right = engine::Distance(at, bodyRight->Position());
    const char* state = "GetUpRight";
    if (up < down && up < left && up < right) {
        state = "GetUpUp";
    } else if (down < up && down < left && down < right) {
        state = "GetUpDown";
    } else if (left < up && left < down && left < right) {
        state = "GetUpLeft";
    }
    if (GetAnimator()) anim->CrossFade(state, 0);
}

void TargetExplodEffect::SetTargetOverrideAnim(std::shared_ptr<engine::AnimatorController> aoc, int aType) {
    overrideControl = aoc;
    // Keeps the cast within the enum's range: -1 becomes 0 and 5 becomes 2.
    animType = static_cast<ObstacleAnimType>(std::clamp(aType, 0, 2));
    if (!overrideControl) return;
    if (GetAnimator()) anim->SetController(overrideControl);
    // One moving clip, matched by its exact name, is enough to bar the figure from the miss and
    // congratulate reactions.
    for (const auto& clip : overrideControl->Clips()) {
        if (clip && std::ranges::find(kMovingClips, clip->name) != std::end(kMovingClips)) {
            canMergeAnim = false;
            break;
        }
    }
}

// originAnimSpeed carries the direction of play, so a ping-pong clip on its way back runs at -1 *
// 0.5 = -0.5 for factor 0.5. Factor 0 pauses, and factor 1 resumes the way it was going.
bool TargetExplodEffect::PauseAnimation(float factor) {
    if (GetAnimator()) anim->SetFloat("mSpeed", originAnimSpeed * factor);
    return false;
}

bool TargetExplodEffect::IsAnimPause() {
    return GetAnimator() && anim->GetFloat("mSpeed") == 0;
}

void TargetExplodEffect::Update() {
    UpdateShield();
    UpdateAnimation();
}

void TargetExplodEffect::SetTrigger(const std::string& trigger) {
    if (!GetAnimator()) return;
    // A trigger that the animator has not used yet would otherwise stay set and could fire after
    // the new one.
    if (!preTriger.empty()) anim->ResetTrigger(preTriger);
    anim->SetTrigger(trigger);
    preTriger = trigger;
}

float TargetExplodEffect::hit(ShootResult& sr, ShootData& /*data*/, int life) {
    if (life > 0) {
        hitHumanField = true;
        // Life 1 shows BreakEffect and more than 1 shows HitEffect; at 0 or below no effect
        // appears here.
        PlayHitEffect(life == 1 ? BreakEffect : HitEffect, sr.hitRealPos);
    }
    // A figure with a moving clip stops here, with neither reaction nor hit sound.
    if (!canMergeAnim) return kHandled;

    state = ObstacleAnimState::miss;
    SetTrigger("missTarget");
    if (SoundController::IsSoundOn() && HitSound) HitSound->Play();
    return kHandled;
}

float TargetExplodEffect::death(ShootResult& sr, ShootData& /*data*/) {
    if (SoundController::IsSoundOn() && DeathSound) DeathSound->Play();
    PlayHitEffect(DeadEffect, sr.hitRealPos);
    if (RootRigibody) RootRigibody->SetConstraints({});

    if (RagdollMgr) {
        int bone = sr.hitCollider ? RagdollManager::BoneOf(*sr.hitCollider) : -1;
        // A collider without a marker gives -1; the push then goes to the bone marked on the first
        // body's collider, or to bone 0 if that has no marker either.
        if (bone < 0 && !RagdollMgr->Bones().empty() && RagdollMgr->Bones().front()) {
            const Ref<engine::Collider> first = RagdollMgr->Bones().front()->GetComponent<engine::Collider>();
            bone = first ? std::max(RagdollManager::BoneOf(*first), 0) : 0;
        }
        RagdollMgr->StartRagdoll(bone, sr.hitNormal * kRagdollPush);
    }

    for (const Ref<engine::Transform>& mount : TargetMountGroup) {
        // Letting a child go shortens the list, so each pass takes Child(0) afresh. A child
        // without fruit has to end the loop, since it would stay Child(0) for good.
        while (mount && mount->ChildCount() > 0) {
            const Ref<engine::Transform> carried = mount->Child(0);
            const Ref<ExplodingFruit> fruit = carried->GetComponentInChildren<ExplodingFruit>();
            if (!fruit) break;
            carried->SetParent(nullptr);
            fruit->FallDown();
        }
    }
    IsDead = true;
    return kHandled;
}

float TargetExplodEffect::CongratulateAction() {
    // Cheering would pull a dead or stung figure out of what it is doing, so `state` and the
    // trigger stay as they are.
    if (!canMergeAnim || IsDead || IsAttackedByBee) return 0;
    state = ObstacleAnimState::congraute;
    SetTrigger("congratulate");
    if (SoundController::IsSoundOn() && !HappySounds.empty()) {
        if (const auto& cheer = HappySounds[engine::Random::Range(0, static_cast<int>(HappySounds.size()))]) {
            cheer->Play();
        }
    }
    return 0;
}

void TargetExplodEffect::BeeAction() {
    // With none, UpdateAnimation matches neither the idle nor the reaction branch, and so does not
    // send the bee clip back to the base action.
    state = ObstacleAnimState::none;
    if (GetAnimator()) anim->SetTrigger("bee");
}

// The effect is shifted along world z only: a hit at z 12 with an offset of 0.5 shows at 11.5. It
// lives as long as its longest particle system; without any, the lifetime is 0.
void TargetExplodEffect::PlayHitEffect(const Ref<engine::Object>& effect, Vec3 point) {
    if (!effect) return;
    const Ref<engine::Object> shown =
        engine::Instantiate(effect, Vec3{point.x, point.y, point.z - EffectZoffset}, engine::Quat{}, GetTransform());
    float lifetime = 0;
    for (const auto& particles : shown->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
        lifetime = std::max(lifetime, particles->Duration());
    }
    // The handle is captured by value, so the clean-up does not depend on this component.
    kestrix::Game::DelayedCall([shown] { engine::Destroy(shown); }, lifetime);
}

void TargetExplodEffect::UpdateAnimation() {
    if (!GetAnimator() || !overrideControl) return;
    const float dt = engine::Time::Delta();
    // During the blend back nothing else is decided. Without this return, a reaction still
    // reported as finished would start the cross-fade again each frame.
    if (IsAnimMerge) {
        AnimMergeDeltaTime += dt;
        if (AnimMergeDeltaTime > AnimMergeDuration) {
            AnimMergeDeltaTime = 0;
            IsAnimMerge = false;
            state = ObstacleAnimState::idle;
        }
        return;
    }

    const engine::AnimatorStateInfo now = anim->CurrentState();
    if (state == ObstacleAnimState::idle) {
        if (animType == ObstacleAnimType::PingPong && now.Is(kBaseAction)) {
            // Past the end the clip is played backwards from 1, and below 0 forwards again from 0.
            // originAnimSpeed turns along with mSpeed, so that PauseAnimation keeps the direction.
            if (!animInverse && now.normalizedTime > 1) {
                anim->SetFloat("mSpeed", -1);
                anim->Play(kBaseAction, 1);
                animInverse = true;
                originAnimSpeed = -1;
            } else if (animInverse && now.normalizedTime < 0) {
                anim->SetFloat("mSpeed", 1);
                anim->Play(kBaseAction, 0);
                animInverse = false;
                originAnimSpeed = 1;
            }
        } else if (animType == ObstacleAnimType::Loop) {
            if (now.Is(kBaseAction) && now.normalizedTime >= 1) {
                anim->Play(kBaseAction, 0);
                anim->Advance(0);
                originAnimSpeed = 1;
            } else if ((now.Is("missAction") || now.Is("congratulateAction")) && now.normalizedTime >= 1) {
                // The fade grows with the clip: 2 s of reaction give 0.02 * 2 = 0.04 s.
                anim->CrossFade(kBaseAction, kLoopFadeShare * now.length);
            }
        }
    } else if (state == ObstacleAnimState::miss || state == ObstacleAnimState::congraute) {
        // Right after the trigger the animator may still report the base action, perhaps already
        // past 1; only a finished reaction may start the way back. `state` turns idle when the
        // blend is over, not here.
        if (!now.Is(kBaseAction) && now.normalizedTime >= 1) {
            anim->CrossFade(kBaseAction, AnimMergeDuration);
            IsAnimMerge = true;
            AnimMergeDeltaTime = 0;
        }
    }
}
