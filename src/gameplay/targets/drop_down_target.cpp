/*
 * Links the targets of a stack through their round. A death off the ground lets the other living
 * targets of the round fall, and a living one that touches the ground for the first time is
 * reported killed from OnContact. mIsOnGround tells the two deaths apart, so that a landed target
 * does not set the rest falling again.
 */
#include "gameplay/targets/drop_down_target.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/breakage.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

void DropDownTarget::Describe(engine::Schema<DropDownTarget>& schema) {
    schema.Inherit<ChunkedTarget>()
        .Field("displayTime", &DropDownTarget::displayTime)
        .Field("dropDownSound", &DropDownTarget::dropDownSound)
        .Field("dropForce", &DropDownTarget::dropForce)
        .Field("dropMass", &DropDownTarget::dropMass);
}

float DropDownTarget::hit(ShootResult&, ShootData&, int) {
    Crushing();
    return displayTime;
}

float DropDownTarget::death(ShootResult&, ShootData& data) {
    Crushing();
    if (mIsOnGround) {
        Breakage::Play(dropDownSound);
    } else {
        DropDown(data);
    }
    return displayTime;
}

void DropDownTarget::DropDown(const ShootData& data) {
    if (!targetObj) return;
    for (const auto& other : targetObj->GetTargetMgr()->GetRoundTargets(data.round)) {
        if (!other->IsDead && other != targetObj) other->DropDownRigibody();
    }
}

void DropDownTarget::OpenRigiAndDropDown() {
    const auto body = GetComponent<engine::RigidBody>();
    // This only logs; LetFall passes over the missing body.
    if (!body) engine::Log::Error("OpenRigiAndDropDown target has no rigibody");
    Breakage::LetFall(body);
}

void DropDownTarget::OnContact(const engine::Contact& contact) {
    if (mIsOnGround || !Breakage::IsGround(contact)) return;
    // Set before Killed, so that a death it brings about plays the landing sound instead of
    // calling DropDown.
    mIsOnGround = true;
    if (!targetObj || targetObj->IsDead) return;
    // The burst reads the force and the masses, so they change first: with the defaults the force
    // goes from 200 to 500.
    modifyDropInfo();
    targetObj->Killed(0, targetObj->GetTargetMgr()->Host().CurrentRound(), targetObj->Life());
}

void DropDownTarget::modifyDropInfo() {
    ExplosionForce = dropForce;
    for (const auto& chunk : Chunks) {
        if (const auto body = chunk ? chunk->GetComponent<engine::RigidBody>() : nullptr) body->SetMass(dropMass);
    }
}
