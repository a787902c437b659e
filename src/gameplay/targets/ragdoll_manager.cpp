/*
 * Hands a body over between its animator and physics. SetLed switches both together, so that only
 * one of them moves the bones at a time. StartRagdoll and BlendToAnimation call it, keep the state
 * in step and report the change through the callbacks.
 */
#include "gameplay/targets/ragdoll_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

using engine::Ref;

void RagdollBodyPart::Describe(engine::Schema<RagdollBodyPart>& schema) {
    schema.Field("bone", &RagdollBodyPart::bone);
}

void RagdollManager::Describe(engine::Schema<RagdollManager>& schema) {
    schema.Field("bones", &RagdollManager::bones);
}

void RagdollManager::OnCreate() {
    SetLed(true);
}

Ref<engine::Animator> RagdollManager::GetAnimator() const {
    return GetComponent<engine::Animator>();
}

int RagdollManager::BoneOf(const engine::Collider& collider) {
    const Ref<RagdollBodyPart> part = collider.GetComponent<RagdollBodyPart>();
    // No bone has the index -1, so StartRagdoll given it lets the body go without a push.
    return part ? part->bone : -1;
}

void RagdollManager::SetLed(bool animated) {
    for (const Ref<engine::RigidBody>& bone : bones) {
        if (!bone) continue;
        bone->SetKinematic(animated);
        bone->SetUseGravity(!animated);
    }
    if (const Ref<engine::Animator> animator = GetAnimator()) animator->SetEnabled(animated);
}

void RagdollManager::StartRagdoll(int boneIndex, engine::Vec3 force) {
    if (state != State::Ragdolled) {
        state = State::Ragdolled;
        // The bones are freed before the force is added, as a kinematic body does not respond to
        // one.
        SetLed(false);
        if (OnHit) OnHit();
    }
    // A hit on a body that is already loose comes straight here and only pushes.
    if (boneIndex >= 0 && boneIndex < std::ssize(bones) && bones[boneIndex]) bones[boneIndex]->AddForce(force);
}

void RagdollManager::BlendToAnimation() {
    if (state != State::Ragdolled) return;
    // OnStartTransition still finds the ragdoll loose, while OnLast runs once the animator leads
    // again.
    if (OnStartTransition) OnStartTransition();
    state = State::BlendToAnim;
    SetLed(true);
    state = State::Animated;
    if (OnLast) OnLast();
}
